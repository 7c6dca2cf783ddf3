package klondike.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Collections;
import java.util.Map;

/**
 * The desktop host's answers, from the JSON file named by the system property klondike.hostConfig.
 * A missing file or key leaves the value absent; a file that does not parse, is larger than
 * MAX_BYTES or nests deeper than the JSON reader goes is reported once and treated as absent.
 */
final class HostConfig {
    /** A configuration is a few hundred bytes; the game's crash reporter keeps to the same limit. */
    static final long MAX_BYTES = 1 << 20;

    private final Map<String, Object> root;
    final boolean loaded;

    private HostConfig(Map<String, Object> root, boolean loaded) {
        this.root = root;
        this.loaded = loaded;
    }

    @SuppressWarnings("unchecked")
    static HostConfig load(String path) {
        if (path == null || path.isEmpty()) return new HostConfig(Collections.emptyMap(), false);
        try {
            Path file = Paths.get(path);
            long size = Files.size(file);
            if (size > MAX_BYTES) throw new IllegalArgumentException(size + " bytes, more than " + MAX_BYTES);
            Object parsed = Json.parse(new String(Files.readAllBytes(file), StandardCharsets.UTF_8));
            if (!(parsed instanceof Map)) throw new IllegalArgumentException("not a JSON object");
            return new HostConfig((Map<String, Object>) parsed, true);
        } catch (IOException | IllegalArgumentException e) {
            System.err.println("[Error] host configuration " + path + " ignored: " + e.getMessage());
            return new HostConfig(Collections.emptyMap(), false);
        }
    }

    /** The data directory the game uses; files of the host go there. */
    static Path dataDirectory() {
        return Paths.get(System.getProperty("klondike.dataDir", "."));
    }

    static boolean headless() {
        return Boolean.getBoolean("klondike.headless");
    }

    Object get(String key) {
        return root.get(key);
    }

    String text(String key) {
        Object value = root.get(key);
        return value instanceof String ? (String) value : null;
    }

    @SuppressWarnings("unchecked")
    Map<String, Object> object(String key) {
        Object value = root.get(key);
        return value instanceof Map ? (Map<String, Object>) value : Collections.emptyMap();
    }

    long millis(Map<String, Object> in, String key, long fallback) {
        Object value = in.get(key);
        return value instanceof Double ? Math.max(0, ((Double) value).longValue()) : fallback;
    }
}
