package klondike.host;

import java.util.ArrayDeque;

/** What the host received, newest last, bounded; a tool to see what the game asks. */
public final class Recorder {
    private static final int LIMIT = 2000;
    private static final ArrayDeque<String> calls = new ArrayDeque<>();

    private Recorder() {}

    static synchronized void add(String call) {
        if (calls.size() == LIMIT) calls.removeFirst();
        calls.addLast(call);
    }

    /** The calls received since the last drain, each as "method|key|int|bool|text|object". */
    public static synchronized String[] drain() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }
}
