package klondike.host;

import java.io.IOException;
import java.util.Arrays;
import java.util.Locale;

/** Opens addresses in the desktop's browser or mail program, never through a shell. */
final class Browser {
    private static volatile String lastOpened;

    private Browser() {}

    static boolean allowed(String address) {
        if (address == null) return false;
        String lower = address.toLowerCase(Locale.ROOT);
        boolean scheme = lower.startsWith("https://") || lower.startsWith("http://") || lower.startsWith("mailto:");
        if (!scheme || lower.endsWith("//") || lower.equals("mailto:")) return false;
        for (int i = 0; i < address.length(); i++) {
            char c = address.charAt(i);
            if (c < 0x20 || c == 0x7f) return false;
        }
        return true;
    }

    /**
     * True when the address was accepted (and, with a display, handed to xdg-open). A mail address
     * goes on rebuilt from its recipients, subject and body only.
     */
    static boolean open(String address) {
        if (MailUri.is(address)) address = MailUri.rebuild(address);
        if (!allowed(address)) {
            System.err.println("[Warning] host refused to open an address that is not http, https or mailto");
            return false;
        }
        lastOpened = address;
        if (HostConfig.headless()) return true;
        try {
            new ProcessBuilder(Arrays.asList("xdg-open", address)).inheritIO().start();
            return true;
        } catch (IOException e) {
            System.err.println("[Warning] cannot start xdg-open: " + e.getMessage());
            return false;
        }
    }

    static String lastOpened() {
        return lastOpened;
    }
}
