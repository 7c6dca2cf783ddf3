package klondike.jni;

/**
 * An interface's own implementation whose calls native code answers, as on a proxy that
 * NativeInvocationHandler.create makes: an interface offers one as its nested class Native, with a
 * constructor taking the handler. Making one costs a constructor call, where a reflection proxy has
 * its class generated at run time.
 */
public abstract class NativeObject {
    private final NativeInvocationHandler handler;

    protected NativeObject(NativeInvocationHandler handler) {
        this.handler = handler;
    }

    /** The handler its calls go to, as Proxy.getInvocationHandler gives a proxy's. */
    public final NativeInvocationHandler handler() {
        return handler;
    }

    protected final Object call(String method, Object... args) {
        return handler.call(this, method, args);
    }

    @Override
    public final String toString() {
        return (String) call("toString");
    }

    @Override
    public final int hashCode() {
        return (Integer) call("hashCode");
    }

    @Override
    public final boolean equals(Object other) {
        return (Boolean) call("equals", other);
    }
}
