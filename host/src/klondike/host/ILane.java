package klondike.host;

/** The game's callback: a key, a number and a text (may be null). Callable on any thread. */
public interface ILane {
    void on(String key, int value, String text);
}
