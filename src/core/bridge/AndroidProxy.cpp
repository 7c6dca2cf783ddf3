/*
 * Takes a callback on the thread Java calls from and replays it to the registered listeners on the
 * main thread. Invoke checks the method name and takes hold of the arguments, On queues them, and
 * Deliver turns them into a key, a 32-bit number and a text. Nothing is converted before the main
 * thread, so a malformed argument shows up there as a log line and not in the Java caller.
 */
#include "core/bridge/AndroidProxy.h"

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/loom/Loom.h"
#include "platform/engine/Log.h"
#include "platform/java/JavaVm.h"

namespace MobileApp {
namespace {

using platform::java::Ref;

// Folds only the letters A to Z, whatever the locale; other bytes must match exactly.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsA(JNIEnv* env, jobject object, const char* className) {
    jclass type = env->FindClass(className);
    bool is = type && env->IsInstanceOf(object, type);
    env->DeleteLocalRef(type);
    return is;
}

// The callback's number: an integral box, or a text holding a 32-bit integer; null is 0.
int32_t ToInt32(JNIEnv* env, jobject value) {
    // A null box counts as 0 here, while an empty string further down is an error.
    if (!value) return 0;
    for (const char* type : {"java/lang/Integer", "java/lang/Short", "java/lang/Byte", "java/lang/Long"}) {
        if (!IsA(env, value, type)) continue;
        jclass number = env->FindClass("java/lang/Number");
        jlong wide = env->CallLongMethod(value, env->GetMethodID(number, "longValue", "()J"));
        env->DeleteLocalRef(number);
        platform::java::ThrowIfPending(env, "longValue() failed");
        // Checked before the cast, which would otherwise wrap: a Long of 2147483648 is refused and
        // does not become -2147483648.
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
            throw std::runtime_error("value was either too large or too small for an Int32");
        return static_cast<int32_t>(wide);
    }
    if (IsA(env, value, "java/lang/String")) {
        std::string text = platform::java::ToString(env, static_cast<jstring>(value));
        int32_t out = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        // from_chars stops at the first character it cannot use, so "12a" yields 12 with the end
        // pointer short of the text; the end test turns that into an error.
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            throw std::runtime_error("input string was not in a correct format");
        return out;
    }
    throw std::runtime_error("the value is not an integer");
}

}  // namespace

std::shared_ptr<AndroidProxy> AndroidProxy::Create(JNIEnv* env, const std::string& interfaceName,
                                                   const std::string& onMethod) {
    // The private constructor is out of reach of make_shared. The object must be owned by a
    // shared_ptr before On may call shared_from_this.
    std::shared_ptr<AndroidProxy> proxy(new AndroidProxy(onMethod));
    proxy->_object = JavaProxy::Create(env, proxy, interfaceName);
    // This static reference keeps the latest proxy alive when the caller drops its own; another
    // Create replaces it.
    _imp = proxy;
    return proxy;
}

bool AndroidProxy::Invoke(JNIEnv* env, const std::string& methodName, jobjectArray args) {
    if (methodName.empty()) return true;
    if (!SameIgnoringCase(methodName, _onMethod)) return false;
    std::vector<Ref> kept;
    const jsize count = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < count; ++i) {
        jobject arg = env->GetObjectArrayElement(args, i);
        // A JNI local reference is good only on this thread and during this call, so the Ref is
        // made before it is deleted, and the Ref is what crosses threads.
        kept.push_back(platform::java::MakeRef(env, arg));
        env->DeleteLocalRef(arg);
    }
    On(std::move(kept));
    return true;
}

void AndroidProxy::On(std::vector<Ref> args) {
    // The queued call holds its own shared pointer, so the proxy outlives the wait.
    Loom::QueueOnMainThread([self = shared_from_this(), args = std::move(args)] { self->Deliver(args); });
}

void AndroidProxy::Deliver(const std::vector<Ref>& args) {
    JNIEnv* env = platform::java::JavaVm::Env();
    if (!env) return;
    platform::java::LocalFrame frame(env);
    std::string joined;
    std::optional<std::string> key;
    int32_t number = 0;
    std::string text;
    try {
        std::vector<std::optional<std::string>> texts;
        for (size_t i = 0; i < args.size(); ++i) {
            texts.push_back(platform::java::ObjectText(env, args[i].get()));
            if (i) joined += ",";
            joined += texts.back().value_or("");
        }
        // Tested after the loop so that the log shows what did arrive; arguments past the third
        // are otherwise ignored.
        if (args.size() < 3) throw std::runtime_error("expected 3 arguments, got " + std::to_string(args.size()));
        key = texts[0];
        number = ToInt32(env, args[1].get());
        text = texts[2].value_or("");
    } catch (const std::exception& e) {
        platform::Log::Error(std::string(TypeName) + ".On() args error: " + joined + " " + e.what());
        return;
    }
    // A null or empty key ends the delivery silently, whereas a null text was turned into an empty
    // one.
    if (!key || key->empty()) return;
    // By index over copies: a listener may register another.
    for (size_t i = 0; i < _onActions.size(); ++i) {
        BridgeListener action = _onActions[i];
        // The try sits inside the loop so that one throwing listener does not keep the later ones
        // from running.
        try {
            action(AppOnConfiguration(*key, number, text));
        } catch (const std::exception& e) {
            platform::Log::Error(std::string(TypeName) + "On" + e.what());
        } catch (...) {
            platform::Log::Error(std::string(TypeName) + "On" + "unknown error");
        }
    }
}

}  // namespace MobileApp
