package klondike.jni;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Hands every call on a proxy, or on an interface's NativeObject, to native code, which registers invoke0. */
public final class NativeInvocationHandler implements InvocationHandler {
    private final long peer;

    private NativeInvocationHandler(long peer) {
        this.peer = peer;
    }

    private static native boolean invoke0(long peer, String method, Object[] args);

    public static Object create(String interfaceName, long peer) throws ReflectiveOperationException {
        Class<?> type = Class.forName(interfaceName, false, ClassLoader.getSystemClassLoader());
        if (!type.isInterface()) throw new IllegalArgumentException(interfaceName + " is not an interface");
        NativeInvocationHandler handler = new NativeInvocationHandler(peer);
        for (Class<?> nested : type.getDeclaredClasses()) {
            if (nested.getSimpleName().equals("Native") && type.isAssignableFrom(nested)
                    && NativeObject.class.isAssignableFrom(nested))
                return nested.getConstructor(NativeInvocationHandler.class).newInstance(handler);
        }
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        return call(proxy, method.getName(), args);
    }

    Object call(Object proxy, String method, Object[] args) {
        if (invoke0(peer, method, args == null ? new Object[0] : args)) return null;
        switch (method) {
            case "toString":
                return "NativeProxy@" + Integer.toHexString(System.identityHashCode(proxy));
            case "hashCode":
                return System.identityHashCode(proxy);
            case "equals":
                return args != null && args.length == 1 && args[0] == proxy;
            default:
                throw new UnsupportedOperationException("no native handler for " + method);
        }
    }
}
