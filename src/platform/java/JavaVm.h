#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace platform::java {

struct VmOptions {
    std::string classPath;
    std::vector<std::string> properties;  // "name=value", passed as -D options
    // libjvm.so; empty takes $KLONDIKE_JVM_LIBRARY, else the library found at build time.
    std::string library;
    // A shared class archive made by this virtual machine; empty (or missing): its default archive.
    std::string classArchive;
};

// The one Java virtual machine of the process (JNI cannot make a second). It is started on a thread of
// its own so the window can open meanwhile, joined by the first user, and never destroyed.
class JavaVm {
public:
    // Starts the virtual machine in the background; later calls do nothing.
    static void StartAsync(VmOptions options);
    // Waits for the start; false with the reason when there is no virtual machine (never started,
    // no JDK, bad options).
    static bool Join(std::string* error);
    // The calling thread's environment, attaching it as a daemon thread first; null without a
    // virtual machine. Join first.
    static JNIEnv* Env();
};

}  // namespace platform::java
