package klondike.host;

import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.util.Locale;

/**
 * A mailto address rebuilt from what a feedback mail needs: the recipients and the subject and body
 * fields. Every other field (attachments, other recipients, headers) is dropped, and each part is
 * percent-encoded anew, so nothing but those reaches the mail program.
 */
final class MailUri {
    private static final String SCHEME = "mailto:";
    private static final char[] HEX = "0123456789ABCDEF".toCharArray();

    private MailUri() {}

    static boolean is(String address) {
        return address != null && address.regionMatches(true, 0, SCHEME, 0, SCHEME.length());
    }

    /** The rebuilt address; null when it names no recipient. */
    static String rebuild(String address) {
        String rest = address.substring(SCHEME.length());
        int fragment = rest.indexOf('#');
        if (fragment >= 0) rest = rest.substring(0, fragment);
        int query = rest.indexOf('?');
        String to = decode(query >= 0 ? rest.substring(0, query) : rest);
        if (to.trim().isEmpty()) return null;
        String subject = null;
        String body = null;
        if (query >= 0) {
            for (String field : rest.substring(query + 1).split("&")) {
                int equals = field.indexOf('=');
                if (equals < 0) continue;
                String name = decode(field.substring(0, equals)).toLowerCase(Locale.ROOT);
                String value = decode(field.substring(equals + 1));
                if (name.equals("subject") && subject == null) subject = value;
                if (name.equals("body") && body == null) body = value;
            }
        }
        StringBuilder out = new StringBuilder(SCHEME).append(encode(to, "@,"));
        char separator = '?';
        if (subject != null) {
            out.append(separator).append("subject=").append(encode(subject, ""));
            separator = '&';
        }
        if (body != null) out.append(separator).append("body=").append(encode(body, ""));
        return out.toString();
    }

    /** Percent-decoding of UTF-8; a '%' without two hex digits stays as it is. */
    private static String decode(String text) {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] raw = text.getBytes(StandardCharsets.UTF_8);
        for (int i = 0; i < raw.length; i++) {
            if (raw[i] == '%' && i + 2 < raw.length && hex(raw[i + 1]) >= 0 && hex(raw[i + 2]) >= 0) {
                bytes.write(hex(raw[i + 1]) * 16 + hex(raw[i + 2]));
                i += 2;
            } else {
                bytes.write(raw[i]);
            }
        }
        return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
    }

    private static int hex(byte c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    /** Every byte of the UTF-8 text percent-encoded but the unreserved characters and `keep`. */
    private static String encode(String text, String keep) {
        StringBuilder out = new StringBuilder();
        for (byte b : text.getBytes(StandardCharsets.UTF_8)) {
            char c = (char) (b & 0xff);
            boolean unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                    || "-._~".indexOf(c) >= 0 || keep.indexOf(c) >= 0;
            if (unreserved) out.append(c);
            else out.append('%').append(HEX[c >> 4]).append(HEX[c & 0xf]);
        }
        return out.toString();
    }
}
