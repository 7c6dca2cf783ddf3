package klondike.host;

import java.util.Locale;

/**
 * The device's language and country from the process locale, as the C library reads it for messages:
 * LC_ALL, else LC_MESSAGES, else LANG ("de_DE.UTF-8" is "de" and "DE"). The virtual machine's own
 * locale is the fallback (it drops a locale the system has not generated).
 */
final class DeviceLocale {
    private DeviceLocale() {}

    private static String setting() {
        for (String name : new String[] {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            String value = System.getenv(name);
            if (value != null && !value.isEmpty()) return value;
        }
        return "";
    }

    /** {language, country}: a lower-case language code and an upper-case two-letter country or "". */
    static String[] codes() {
        String value = setting();
        int end = value.length();
        for (char stop : new char[] {'.', '@'}) {
            int at = value.indexOf(stop);
            if (at >= 0 && at < end) end = at;
        }
        String[] parts = value.substring(0, end).split("_", 2);
        String language = parts[0].toLowerCase(Locale.ROOT);
        if (language.matches("[a-z]{2,3}")) {
            String country = parts.length > 1 ? parts[1].toUpperCase(Locale.ROOT) : "";
            return new String[] {language, country.matches("[A-Z]{2}") ? country : ""};
        }
        Locale fallback = Locale.getDefault();
        String country = fallback.getCountry();
        return new String[] {fallback.getLanguage(), country.matches("[A-Z]{2}") ? country : ""};
    }
}
