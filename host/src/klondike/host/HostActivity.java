package klondike.host;

/** The desktop's activity. Its text tells the game where the bridge object and its methods are. */
public final class HostActivity {
    @Override
    public String toString() {
        return "{\"bridge\":{\"clazz\":\"klondike.host.Bridge\",\"instance\":\"INSTANCE\",\"on\":\"onEvent\","
                + "\"Do\":\"request\",\"Is\":\"is\",\"open\":\"open\",\"set\":\"set\",\"get_int\":\"getInt\","
                + "\"get_string\":\"getString\",\"get_float\":\"getFloat\"},"
                + "\"ILane\":{\"clazz\":\"klondike.host.ILane\",\"on\":\"on\"}}";
    }
}
