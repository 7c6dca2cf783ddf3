package klondike.probe;

/** A bridge object whose every method fails, as a broken host would. */
public final class ThrowingBridge {
    public static final ThrowingBridge INSTANCE = new ThrowingBridge();

    public void onEvent(String key, int value, String text) {
        throw new IllegalStateException("host failed in on");
    }

    public void request(String key, int value, boolean flag, String text) {
        throw new IllegalStateException("host failed in Do");
    }

    public boolean is(String key, int value, String text) {
        throw new IllegalStateException("host failed in Is");
    }

    public boolean open(String key, String text, int value) {
        throw new IllegalStateException("host failed in open");
    }

    public void set(String key, int value, boolean flag, String text, Object any) {
        if (!"game".equals(key)) throw new IllegalStateException("host failed in set");
    }

    public int getInt(String key, int value, String text) {
        throw new IllegalStateException("host failed in get_int");
    }

    public String getString(String key, int value, String text) {
        return null;
    }

    public float getFloat(String key, int value, String text) {
        throw new IllegalStateException("host failed in get_float");
    }
}
