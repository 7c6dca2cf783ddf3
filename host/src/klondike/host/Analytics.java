package klondike.host;

import java.io.IOException;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Locale;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;

/**
 * Reports go to analytics.jsonl in the data directory, one JSON object a line; past LIMIT bytes the
 * file becomes analytics.1.jsonl (replacing the older one). With an address in the configuration
 * each line is also posted there, from one worker thread; lines beyond QUEUE waiting ones are not
 * posted (they stay in the file).
 */
final class Analytics {
    static final String FILE = "analytics.jsonl";
    static final String OLD_FILE = "analytics.1.jsonl";
    static final long LIMIT = 1 << 20;
    private static final int QUEUE = 256;

    private final Path file;
    private final Path oldFile;
    private final String address;
    private final BlockingQueue<String> pending = new ArrayBlockingQueue<>(QUEUE);

    Analytics(Path directory, String address) {
        this.file = directory.resolve(FILE);
        this.oldFile = directory.resolve(OLD_FILE);
        this.address = address != null && isWeb(address) ? address : null;
        if (address != null && this.address == null)
            System.err.println("[Warning] host ignores analyticsUrl: only http and https addresses are posted to");
        if (this.address != null) {
            Thread worker = new Thread("analytics-post") {
                @Override
                public void run() {
                    post();
                }
            };
            worker.setDaemon(true);
            worker.start();
        }
    }

    private static boolean isWeb(String address) {
        String lower = address.toLowerCase(Locale.ROOT);
        return lower.startsWith("http://") || lower.startsWith("https://");
    }

    synchronized void report(String key, int value, String text) {
        String line = "{\"time\":" + System.currentTimeMillis() + ",\"key\":" + Json.quote(key) + ",\"int\":" + value
                + ",\"text\":" + (text == null ? "null" : Json.quote(text)) + "}";
        try {
            Files.createDirectories(file.getParent());
            if (Files.exists(file) && Files.size(file) + line.length() + 1 > LIMIT)
                Files.move(file, oldFile, StandardCopyOption.REPLACE_EXISTING);
            Files.write(file, (line + "\n").getBytes(StandardCharsets.UTF_8), StandardOpenOption.CREATE,
                    StandardOpenOption.APPEND);
        } catch (IOException e) {
            System.err.println("[Warning] host cannot write " + file + ": " + e.getMessage());
        }
        if (address != null) pending.offer(line);
    }

    private void post() {
        while (true) {
            String line;
            try {
                line = pending.take();
            } catch (InterruptedException e) {
                return;
            }
            try {
                HttpURLConnection connection = (HttpURLConnection) new URL(address).openConnection();
                connection.setConnectTimeout(5000);
                connection.setReadTimeout(5000);
                connection.setInstanceFollowRedirects(false);
                connection.setRequestMethod("POST");
                connection.setDoOutput(true);
                connection.setRequestProperty("Content-Type", "application/json");
                try (OutputStream out = connection.getOutputStream()) {
                    out.write(line.getBytes(StandardCharsets.UTF_8));
                }
                int status = connection.getResponseCode();
                connection.disconnect();
                if (status / 100 != 2) System.err.println("[Warning] analytics post answered HTTP " + status);
            } catch (IOException | RuntimeException e) {
                System.err.println("[Warning] analytics post failed: " + e.getMessage());
            }
        }
    }
}
