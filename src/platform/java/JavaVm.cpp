/*
 * Loads the Java library at run time and creates the virtual machine on a separate thread, leaving
 * the outcome in one shared state. StartAsync launches that thread at most once, the first Join
 * waits for it, and Env hands out the environment of the calling thread. The mutex guards the
 * shared fields and is released during the slow work of creating the machine and joining the
 * thread. Env does not wait, so it gives null while the start is still under way.
 */
#include "platform/java/JavaVm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace platform::java {
namespace {

using CreateVm = jint (*)(JavaVM**, void**, void*);

struct VmState {
    std::mutex mutex;
    std::thread starter;
    bool started = false;
    bool joined = false;
    JavaVM* vm = nullptr;
    // Stands until the starter stores its outcome, so a Join without a start has a reason to
    // report.
    std::string error = "the Java virtual machine was not started";
};

// Never destroyed: global references are still released while the program exits.
VmState& State() {
    static VmState* state = new VmState;
    return *state;
}

std::string LibraryPath(const std::string& given) {
    if (!given.empty()) return given;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("KLONDIKE_JVM_LIBRARY"); env && *env) return env;
    return KLONDIKE_JVM_LIBRARY;
}

// Small and quick to start: the host does little work, so one collector thread, a small heap and
// code cache, compilation only of code run ten times as often as the default asks (start-up code
// mostly runs once), and the shared class archive (the host's own when the build made one).
void Start(VmOptions options, JavaVM** vm, std::string* error) {
    const std::string library = LibraryPath(options.library);
    // RTLD_NOW makes unresolved symbols fail here, where they can be reported, rather than at a
    // later call. The handle is not closed, since the virtual machine runs from this library.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        const char* reason = dlerror();
        *error = "no Java virtual machine at " + library + ": " + (reason ? reason : "cannot load");
        return;
    }
    auto create = reinterpret_cast<CreateVm>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) {
        *error = library + " has no JNI_CreateJavaVM";
        return;
    }
    // With -Xshare:auto an archive that cannot be used does not stop the start, and -Xrs leaves
    // signals such as SIGINT and SIGTERM to the host program.
    std::vector<std::string> texts = {"-Djava.class.path=" + options.classPath,
                                      "-XX:+UseSerialGC",
                                      "-Xms8m",
                                      "-Xmx64m",
                                      "-Xss512k",
                                      "-XX:ReservedCodeCacheSize=16m",
                                      "-XX:TieredStopAtLevel=1",
                                      "-XX:CompileThresholdScaling=10",
                                      "-Xshare:auto",
                                      "-XX:-UsePerfData",
                                      "-Xrs"};
    std::error_code missing;
    // The error_code form treats a failed check as a missing file. The throwing form could end the
    // program, as nothing on the starter thread catches exceptions.
    if (!options.classArchive.empty() && std::filesystem::exists(options.classArchive, missing))
        texts.push_back("-XX:SharedArchiveFile=" + options.classArchive);
    for (auto& property : options.properties) texts.push_back("-D" + property);
    std::vector<JavaVMOption> vmOptions(texts.size());
    // These pointers lead into `texts`, so every option must be added before this loop, and
    // `texts` must live until the create call returns.
    for (size_t i = 0; i < texts.size(); ++i) vmOptions[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the virtual machine does not know makes the start fail instead of being passed
    // over.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (jint code = create(vm, reinterpret_cast<void**>(&env), &args); code != JNI_OK) {
        *vm = nullptr;
        *error = "the Java virtual machine did not start (JNI error " + std::to_string(code) + ")";
        return;
    }
    // The starter thread ends here; the virtual machine stays.
    (*vm)->DetachCurrentThread();
}

}  // namespace

void JavaVm::StartAsync(VmOptions options) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.started) return;
    state.started = true;
    // The thread can be done before this assignment is, but it needs the mutex held here to store
    // its result, so `starter` is set by then.
    state.starter = std::thread([options = std::move(options), &state]() mutable {
        JavaVM* vm = nullptr;
        std::string error;
        Start(std::move(options), &vm, &error);
        std::lock_guard inner(state.mutex);
        state.vm = vm;
        state.error = vm ? "" : error;
    });
}

bool JavaVm::Join(std::string* error) {
    auto& state = State();
    std::thread starter;
    {
        std::lock_guard lock(state.mutex);
        // The thread is moved out and joined without the lock. The starter takes the same mutex
        // for its last step, so joining under it would wait for ever.
        if (!state.joined && state.starter.joinable()) starter = std::move(state.starter);
        state.joined = true;
    }
    if (starter.joinable()) starter.join();
    std::lock_guard lock(state.mutex);
    if (!state.vm && error) *error = state.error;
    return state.vm != nullptr;
}

JNIEnv* JavaVm::Env() {
    JavaVM* vm;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        vm = state.vm;
    }
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // Succeeds for a thread that is attached already, so attaching happens on a thread's first
    // call and later calls end here.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) == JNI_OK) return env;
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

}  // namespace platform::java
