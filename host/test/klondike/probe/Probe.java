package klondike.probe;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Test hooks: a chosen bridge description, and calls on the game's proxy from a Java thread. */
public final class Probe {
    /** Method shapes a host might call on the proxy, under several spellings. */
    public interface Shapes {
        void on(String key, Object value, Object text);

        void ON(String key, Object value, Object text);

        void oN(String key, Object value, Object text);

        void other(String key, Object value, Object text);
    }

    /** An activity whose text is the given description (null gives a null text). */
    public static final class TextActivity {
        private final String text;

        TextActivity(String text) {
            this.text = text;
        }

        @Override
        public String toString() {
            return text;
        }
    }

    private Probe() {}

    public static void setActivity(String text) {
        klondike.engine.Player.currentActivity = new TextActivity(text);
    }

    public static void restoreActivity() {
        klondike.engine.Player.currentActivity = new klondike.host.HostActivity();
    }

    /** Calls `method` on the proxy (or native object) once per row of `calls`, in order, from one new thread; returns when done. */
    public static void fire(Object proxy, String method, Object[][] calls) throws Exception {
        InvocationHandler handler = proxy instanceof klondike.jni.NativeObject
                ? ((klondike.jni.NativeObject) proxy).handler()
                : Proxy.getInvocationHandler(proxy);
        Method shape = null;
        for (Method m : Shapes.class.getMethods())
            if (m.getName().equals(method)) shape = m;
        if (shape == null) throw new IllegalArgumentException("no shape " + method);
        final Method chosen = shape;
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                for (Object[] call : calls) handler.invoke(proxy, chosen, call);
            } catch (Throwable t) {
                failure[0] = t;
            }
        }, "probe-callback");
        thread.start();
        thread.join();
        if (failure[0] != null) throw new RuntimeException(failure[0]);
    }
}
