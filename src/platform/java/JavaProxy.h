#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "platform/java/Jni.h"

namespace platform::java {

// A Java object implementing a named Java interface whose every call arrives here as a method name
// and the boxed arguments. The Java side (klondike.jni.NativeInvocationHandler, in the host jar)
// answers the methods of java.lang.Object itself when Invoke leaves them.
class JavaProxy {
public:
    virtual ~JavaProxy() = default;

    // On the calling Java thread. False leaves the call to the default handling.
    virtual bool Invoke(JNIEnv* env, const std::string& method, jobjectArray args) = 0;

    // A new Java object implementing `interfaceName` that forwards to `target` while it lives.
    // Throws JavaError when the interface or the handler class is missing.
    static Ref Create(JNIEnv* env, const std::shared_ptr<JavaProxy>& target, const std::string& interfaceName);
};

}  // namespace platform::java
