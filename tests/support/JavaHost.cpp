/*
 * Drives a Java host from C++ over JNI and reads back what it did. Start writes an empty
 * configuration and launches the virtual machine with paths under the data directory; Configure
 * later rewrites that same file. The other calls go to static Java methods, apart from
 * AnalyticsLines, which reads a file from the data directory. Calls into Java open a LocalFrame
 * for their local references and check for a pending exception after the call.
 */
#include "support/JavaHost.h"

#include <stdlib.h>

#include <fstream>

#include "platform/java/JavaVm.h"

namespace fs = std::filesystem;
using namespace platform::java;

namespace {

// mkdtemp replaces the X characters in place, so pattern holds the real name once it succeeds. On
// failure the shared temporary directory itself is used.
fs::path MakeDataDirectory() {
    std::string pattern = (fs::temp_directory_path() / "klondike-host-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

fs::path ConfigPath() { return JavaHost::DataDirectory() / "host-config.json"; }

// A null argument selects the call without parameters, so this helper cannot pass a Java null to a
// method that takes one. SetDescription makes its own call for that reason.
void CallStatic(JNIEnv* env, const char* className, const char* method, const char* signature, jobject argument) {
    LocalFrame frame(env);
    jclass type = FindClass(env, className);
    jmethodID id = env->GetStaticMethodID(type, method, signature);
    // A failed lookup leaves a Java exception pending, and JNI does not allow a method call in
    // that state, so it is dealt with first.
    ThrowIfPending(env, std::string("no method ") + method);
    if (argument)
        env->CallStaticVoidMethod(type, id, argument);
    else
        env->CallStaticVoidMethod(type, id);
    ThrowIfPending(env, std::string(className) + "." + method);
}

// The result is a local reference in the caller's frame; a Null cell gives nullptr, which is
// stored as a Java null.
jobject Box(JNIEnv* env, const JavaHost::Cell& cell) {
    switch (cell.kind) {
    case JavaHost::Cell::Int: {
        jclass integer = env->FindClass("java/lang/Integer");
        return env->NewObject(integer, env->GetMethodID(integer, "<init>", "(I)V"), cell.number);
    }
    case JavaHost::Cell::Text: return NewString(env, cell.text);
    default: return nullptr;
    }
}

}  // namespace

const fs::path& JavaHost::DataDirectory() {
    // Made on the first call and kept for the process, so the configuration, the host's property
    // and the analytics file agree on one path.
    static const fs::path directory = MakeDataDirectory();
    return directory;
}

bool JavaHost::Start() {
    // The static runs the lambda once, even with several threads calling. A failed start is
    // remembered too: later calls return false without another try.
    static const bool started = [] {
        // The file exists before the machine that is told its path starts. This also replaces
        // anything written by a Configure call made before the first Start.
        std::ofstream(ConfigPath()) << "{}";
        JavaVm::StartAsync({KLONDIKE_BINARY_DIR "/klondike-host.jar:" KLONDIKE_BINARY_DIR "/klondike-host-probe.jar",
                            {"klondike.dataDir=" + DataDirectory().string(),
                             "klondike.hostConfig=" + ConfigPath().string(), "klondike.headless=true"},
                            {},
                            KLONDIKE_BINARY_DIR "/klondike-host.jsa"});
        return JavaVm::Join(nullptr);
    }();
    return started;
}

void JavaHost::Configure(const std::string& json) {
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before reload runs.
    std::ofstream(ConfigPath()) << json;
    CallStatic(JavaVm::Env(), "klondike.host.Bridge", "reload", "()V", nullptr);
}

std::vector<std::string> JavaHost::DrainCalls() {
    JNIEnv* env = JavaVm::Env();
    LocalFrame frame(env, 64);
    jclass recorder = FindClass(env, "klondike.host.Recorder");
    auto calls = static_cast<jobjectArray>(
        env->CallStaticObjectMethod(recorder, env->GetStaticMethodID(recorder, "drain", "()[Ljava/lang/String;")));
    ThrowIfPending(env, "Recorder.drain");
    std::vector<std::string> out;
    for (jsize i = 0; i < env->GetArrayLength(calls); ++i) {
        auto call = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
        out.push_back(ToString(env, call));
        // Dropping each string at once keeps the number of local references steady, however many
        // calls were recorded.
        env->DeleteLocalRef(call);
    }
    return out;
}

void JavaHost::SetDescription(const std::optional<std::string>& text) {
    JNIEnv* env = JavaVm::Env();
    LocalFrame frame(env);
    jclass probe = FindClass(env, "klondike.probe.Probe");
    env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, "setActivity", "(Ljava/lang/String;)V"),
                              text ? NewString(env, *text) : nullptr);
    ThrowIfPending(env, "Probe.setActivity");
}

void JavaHost::RestoreDescription() {
    CallStatic(JavaVm::Env(), "klondike.probe.Probe", "restoreActivity", "()V", nullptr);
}

// Builds an Object[][] with one inner array per row, then hands it to Java in a single call. Rows
// may differ in length, and an empty row becomes an empty array.
void JavaHost::Fire(const Ref& proxy, const std::string& method, const std::vector<std::vector<Cell>>& rows) {
    JNIEnv* env = JavaVm::Env();
    LocalFrame frame(env, 64);
    jclass objectClass = env->FindClass("java/lang/Object");
    jclass rowClass = env->FindClass("[Ljava/lang/Object;");
    jobjectArray table = env->NewObjectArray(static_cast<jsize>(rows.size()), rowClass, nullptr);
    for (size_t r = 0; r < rows.size(); ++r) {
        jobjectArray row = env->NewObjectArray(static_cast<jsize>(rows[r].size()), objectClass, nullptr);
        for (size_t c = 0; c < rows[r].size(); ++c) {
            jobject cell = Box(env, rows[r][c]);
            env->SetObjectArrayElement(row, static_cast<jsize>(c), cell);
            // The row array now refers to the cell, so the local reference is no longer needed;
            // the same holds for each row in the table.
            env->DeleteLocalRef(cell);
        }
        env->SetObjectArrayElement(table, static_cast<jsize>(r), row);
        env->DeleteLocalRef(row);
    }
    jclass probe = FindClass(env, "klondike.probe.Probe");
    jmethodID fire =
        env->GetStaticMethodID(probe, "fire", "(Ljava/lang/Object;Ljava/lang/String;[[Ljava/lang/Object;)V");
    env->CallStaticVoidMethod(probe, fire, proxy.get(), NewString(env, method), table);
    ThrowIfPending(env, "Probe.fire");
}

std::string JavaHost::LastOpened() {
    JNIEnv* env = JavaVm::Env();
    LocalFrame frame(env);
    jclass browser = FindClass(env, "klondike.host.Browser");
    auto address = static_cast<jstring>(env->CallStaticObjectMethod(
        browser, env->GetStaticMethodID(browser, "lastOpened", "()Ljava/lang/String;")));
    ThrowIfPending(env, "Browser.lastOpened");
    return address ? ToString(env, address) : std::string();
}

std::vector<std::string> JavaHost::AnalyticsLines() {
    std::vector<std::string> lines;
    // A file that does not exist yet gives no lines rather than an error.
    std::ifstream in(DataDirectory() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
