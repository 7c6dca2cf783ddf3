/*
 * Lets Java call C++ objects through proxies that carry a number. Create files the target under a
 * fresh number and asks the Java handler class for an object holding it. Calls on that object come
 * back to NativeInvoke, which looks the number up and hands the method name and arguments to the
 * target. The registry's references are weak, so whoever owns the target decides how long the
 * proxy is answered.
 */
#include "platform/java/JavaProxy.h"

#include <map>
#include <mutex>

namespace platform::java {
namespace {

constexpr const char* HandlerClass = "klondike.jni.NativeInvocationHandler";

// The Java handlers hold a number, not a pointer, so a call that arrives after the native side is
// gone finds nothing.
struct Registry {
    std::mutex mutex;
    std::map<jlong, std::weak_ptr<JavaProxy>> targets;
    // Numbers count up and are not reused, so a late call cannot reach a newer target.
    jlong next = 1;
    bool nativesRegistered = false;
};

// Never destroyed: Java threads may still call in while the program exits.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

jboolean JNICALL NativeInvoke(JNIEnv* env, jclass, jlong peer, jstring method, jobjectArray args) {
    std::shared_ptr<JavaProxy> target;
    {
        // The lock covers the lookup alone: Invoke may call Create, which takes the same
        // non-recursive mutex. The shared pointer keeps the target alive through the call.
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto found = registry.targets.find(peer);
        if (found != registry.targets.end()) target = found->second.lock();
    }
    if (!target) return JNI_FALSE;
    try {
        return target->Invoke(env, ToString(env, method), args) ? JNI_TRUE : JNI_FALSE;
    } catch (const std::exception& e) {
        // A native failure must not unwind through the Java frames.
        if (!env->ExceptionCheck()) {
            // Reached when no Java exception is pending; one that is pending already stays and
            // reaches the caller instead.
            jclass error = env->FindClass("java/lang/RuntimeException");
            if (error) env->ThrowNew(error, e.what());
        }
        // Reports the call as handled, and the pending exception is thrown in the Java caller once
        // this returns.
        return JNI_TRUE;
    }
}

}  // namespace

Ref JavaProxy::Create(JNIEnv* env, const std::shared_ptr<JavaProxy>& target, const std::string& interfaceName) {
    LocalFrame frame(env);
    jclass handler = FindClass(env, HandlerClass);
    auto& registry = TheRegistry();
    jlong peer;
    {
        std::lock_guard lock(registry.mutex);
        if (!registry.nativesRegistered) {
            // The signature has to match NativeInvoke after its first two parameters: a long, a
            // String and an Object array, giving a boolean.
            JNINativeMethod method{const_cast<char*>("invoke0"),
                                   const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Z"),
                                   reinterpret_cast<void*>(&NativeInvoke)};
            if (env->RegisterNatives(handler, &method, 1) != 0)
                ThrowIfPending(env, "cannot register the proxy's native method");
            // Set after the check, so when registration throws, the next Create tries again.
            registry.nativesRegistered = true;
        }
        peer = registry.next++;
        registry.targets[peer] = target;
    }
    jmethodID create = env->GetStaticMethodID(handler, "create", "(Ljava/lang/String;J)Ljava/lang/Object;");
    ThrowIfPending(env, std::string(HandlerClass) + " has no create method");
    jstring name = NewString(env, interfaceName);
    jobject proxy = env->CallStaticObjectMethod(handler, create, name, peer);
    ThrowIfPending(env, "cannot make a proxy for " + interfaceName);
    // The global reference is made while the local frame is still open; the local `proxy` is gone
    // once it closes.
    return MakeRef(env, proxy);
}

}  // namespace platform::java
