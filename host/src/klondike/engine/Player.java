package klondike.engine;

/** The engine's player: the activity the game runs in, whose text is the bridge description. */
public final class Player {
    public static volatile Object currentActivity = new klondike.host.HostActivity();

    private Player() {}
}
