package klondike.jni;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Hands every call on a proxy to native code, which registers invoke0. */
public final class NativeInvocationHandler implements InvocationHandler {
    private final long peer;

    private NativeInvocationHandler(long peer) {
        this.peer = peer;
    }

    private static native boolean invoke0(long peer, String method, Object[] args);

    public static Object create(String interfaceName, long peer) throws ClassNotFoundException {
        Class<?> type = Class.forName(interfaceName, false, ClassLoader.getSystemClassLoader());
        if (!type.isInterface()) throw new IllegalArgumentException(interfaceName + " is not an interface");
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeInvocationHandler(peer));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (invoke0(peer, method.getName(), args == null ? new Object[0] : args)) return null;
        switch (method.getName()) {
            case "toString":
                return "NativeProxy@" + Integer.toHexString(System.identityHashCode(proxy));
            case "hashCode":
                return System.identityHashCode(proxy);
            case "equals":
                return args != null && args.length == 1 && args[0] == proxy;
            default:
                throw new UnsupportedOperationException("no native handler for " + method.getName());
        }
    }
}
