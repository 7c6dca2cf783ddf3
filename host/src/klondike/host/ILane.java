package klondike.host;

import klondike.jni.NativeInvocationHandler;
import klondike.jni.NativeObject;

/** The game's callback: a key, a number and a text (may be null). Callable on any thread. */
public interface ILane {
    void on(String key, int value, String text);

    /** The game's end of the lane, answered by its native code. */
    final class Native extends NativeObject implements ILane {
        public Native(NativeInvocationHandler handler) {
            super(handler);
        }

        @Override
        public void on(String key, int value, String text) {
            call("on", key, value, text);
        }
    }
}
