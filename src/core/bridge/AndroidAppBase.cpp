#include "core/bridge/AndroidAppBase.h"

#include <stdexcept>

#include "core/loom/Loom.h"
#include "platform/engine/Log.h"
#include "platform/java/JavaPlayer.h"
#include "platform/java/JavaVm.h"

namespace MobileApp {
namespace {

using platform::java::JavaError;
using platform::java::LocalFrame;
using platform::java::NewString;
using platform::java::ThrowIfPending;

// The Java signature of each logical method, in the argument order of the calls below.
const std::map<std::string, const char*>& Signatures() {
    // JNI reads the call arguments untyped, so each signature must match its call exactly. "open"
    // takes two strings and then the int, while the others put the int second.
    static const std::map<std::string, const char*> signatures = {
        {"on", "(Ljava/lang/String;ILjava/lang/String;)V"},
        {"Do", "(Ljava/lang/String;IZLjava/lang/String;)V"},
        {"Is", "(Ljava/lang/String;ILjava/lang/String;)Z"},
        {"open", "(Ljava/lang/String;Ljava/lang/String;I)Z"},
        {"set", "(Ljava/lang/String;IZLjava/lang/String;Ljava/lang/Object;)V"},
        {"get_int", "(Ljava/lang/String;ILjava/lang/String;)I"},
        {"get_string", "(Ljava/lang/String;ILjava/lang/String;)Ljava/lang/String;"},
        {"get_float", "(Ljava/lang/String;ILjava/lang/String;)F"},
    };
    return signatures;
}

// A JNIEnv is valid only on its own thread, so the calls fetch it each time instead of storing it.
// Callers can use the result without a null check.
JNIEnv* Env() {
    JNIEnv* env = platform::java::JavaVm::Env();
    if (!env) throw JavaError("the Java virtual machine is not running");
    return env;
}

// Missing, non-string and empty values are all rejected. The section name in `where` serves only
// the message, as in "ILane"/"clazz".
std::string Text(const nlohmann::json& object, const char* name, const char* where) {
    auto found = object.find(name);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty())
        throw std::runtime_error(std::string("the bridge description has no text \"") + where + "\"/\"" + name + "\"");
    return found->get<std::string>();
}

// Boxed values and strings come back as new local references, so the caller needs an open local
// frame. A Java object is returned as the handle its Ref holds, which stays valid only as long as
// that Ref.
jobject Box(JNIEnv* env, const BridgeObject& value) {
    // The argument goes through varargs to the constructor with the given signature, so it must
    // already have the matching JNI type; hence the casts in the cases below.
    auto make = [env](const char* type, const char* signature, auto argument) {
        jclass boxType = env->FindClass(type);
        jobject boxed = env->NewObject(boxType, env->GetMethodID(boxType, "<init>", signature), argument);
        // DeleteLocalRef is allowed while an exception is pending, so the class reference is
        // released before the check can throw.
        env->DeleteLocalRef(boxType);
        ThrowIfPending(env, std::string("cannot box a ") + type);
        return boxed;
    };
    // The case numbers are positions in the BridgeObject variant: int32_t is 1 and Ref is 7, while
    // the empty state, 0, falls to the default and becomes a Java null. Reordering the variant
    // means renumbering these cases.
    switch (value.index()) {
    case 1: return make("java/lang/Integer", "(I)V", static_cast<jint>(std::get<int32_t>(value)));
    case 2: return NewString(env, std::get<std::string>(value));
    case 3: return make("java/lang/Long", "(J)V", static_cast<jlong>(std::get<int64_t>(value)));
    case 4: return make("java/lang/Float", "(F)V", static_cast<jfloat>(std::get<float>(value)));
    case 5: return make("java/lang/Double", "(D)V", static_cast<jdouble>(std::get<double>(value)));
    case 6: return make("java/lang/Boolean", "(Z)V", static_cast<jboolean>(std::get<bool>(value)));
    case 7: return std::get<platform::java::Ref>(value).get();
    default: return nullptr;
    }
}

}  // namespace

AndroidAppBase::AndroidAppBase() {
    std::string error;
    // Joining comes first, because Env() throws when there is no environment.
    if (!platform::java::JavaVm::Join(&error)) throw std::runtime_error(error);
    JNIEnv* env = Env();
    LocalFrame frame(env);

    jclass player = platform::java::FindClass(env, platform::java::PlayerClass);
    jobject activity = platform::java::StaticFieldValue(env, player, platform::java::CurrentActivityField);
    // A missing text becomes "null", which parses but is not an object, so the check below rejects
    // it like any other bad description.
    _jsonString = platform::java::ObjectText(env, activity).value_or("null");
    // With exceptions turned off, malformed text gives a discarded value, for which is_object() is
    // false.
    _jObject = nlohmann::json::parse(_jsonString, nullptr, false);
    // contains() has to come before the index operator, which would insert a null member under a
    // missing name. The message quotes at most 200 characters of the text.
    if (!_jObject.is_object() || !_jObject.contains("bridge") || !_jObject["bridge"].is_object() ||
        !_jObject.contains("ILane") || !_jObject["ILane"].is_object())
        throw std::runtime_error("the bridge description is not a JSON object with \"bridge\" and \"ILane\": " +
                                 _jsonString.substr(0, 200));
    _bridgeJObject = _jObject["bridge"];
    _bridgeClass = Text(_bridgeJObject, "clazz", "bridge");
    _bridgeInstance = Text(_bridgeJObject, "instance", "bridge");
    _iLaneJObject = _jObject["ILane"];
    _iLaneClass = Text(_iLaneJObject, "clazz", "ILane");
    ILaneOnMethod = Text(_iLaneJObject, "on", "ILane");
    // The name cache is static and outlives an instance, so names from an earlier description must
    // go before the lookups below.
    _bridgeMethods.clear();

    jclass bridgeClass = platform::java::FindClass(env, _bridgeClass);
    jobject instance = platform::java::StaticFieldValue(env, bridgeClass, _bridgeInstance);
    if (!instance) throw std::runtime_error(_bridgeClass + "." + _bridgeInstance + " is null");
    // The local reference ends with the frame, so the member keeps its own for the later calls.
    _enginePluginInstance = platform::java::MakeRef(env, instance);
    // Every method is looked up now, so a host that lacks one is found at start-up.
    for (const auto& [logical, signature] : Signatures()) Method(env, logical);

    // The queue must exist on the main thread before the host can call back.
    Loom::Current();
    _proxy = AndroidProxy::Create(env, _iLaneClass, ILaneOnMethod);
    // This goes through SetProperty, so a Java failure here is logged and the construction still
    // completes. It comes after the method lookup because it calls the "set" method.
    SetProperty("game", 0, false, "", _proxy->JavaObject());
}

// Only names that are found get cached; a missing or non-string entry returns nothing and is
// searched for again next time.
std::optional<std::string> AndroidAppBase::GetBridgeMethod(const std::string& logicalName) {
    if (auto cached = _bridgeMethods.find(logicalName); cached != _bridgeMethods.end()) return cached->second;
    auto found = _bridgeJObject.find(logicalName);
    if (found == _bridgeJObject.end() || !found->is_string()) return std::nullopt;
    return _bridgeMethods[logicalName] = found->get<std::string>();
}

// Method IDs are cached per instance, above the static name cache. The lookup uses the object's
// runtime class, not the class named in the description, so a method added by a subclass is found
// too.
jmethodID AndroidAppBase::Method(JNIEnv* env, const std::string& logicalName) {
    if (auto known = _methodIds.find(logicalName); known != _methodIds.end()) return known->second;
    auto name = GetBridgeMethod(logicalName);
    if (!name) throw JavaError("the bridge description maps no Java method for \"" + logicalName + "\"");
    jclass type = env->GetObjectClass(_enginePluginInstance.get());
    jmethodID id = env->GetMethodID(type, name->c_str(), Signatures().at(logicalName));
    env->DeleteLocalRef(type);
    // Throwing before the assignment below keeps a failed lookup out of the cache.
    ThrowIfPending(env, "no Java method " + _bridgeClass + "." + *name + Signatures().at(logicalName));
    return _methodIds[logicalName] = id;
}

void AndroidAppBase::HandleEvent(const std::string& key, int32_t intValue, const std::string& strValue) {
    JNIEnv* env = Env();
    // The frame releases the strings made for the call. On an attached native thread they would
    // otherwise pile up until the thread detaches.
    LocalFrame frame(env);
    env->CallVoidMethod(_enginePluginInstance.get(), Method(env, "on"), NewString(env, key), intValue,
                        NewString(env, strValue));
    // The check follows the call directly, since few JNI functions may be used while an exception
    // is pending.
    ThrowIfPending(env, "HandleEvent " + key);
}

void AndroidAppBase::ExecuteRequest(const std::string& key, int32_t intValue, bool boolValue,
                                    const std::string& strValue) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    env->CallVoidMethod(_enginePluginInstance.get(), Method(env, "Do"), NewString(env, key), intValue,
                        static_cast<jboolean>(boolValue), NewString(env, strValue));
    ThrowIfPending(env, "ExecuteRequest " + key);
}

bool AndroidAppBase::EvaluateCondition(const std::string& key, int32_t intValue, const std::string& strValue) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    jboolean result = env->CallBooleanMethod(_enginePluginInstance.get(), Method(env, "Is"), NewString(env, key),
                                             intValue, NewString(env, strValue));
    // The result means nothing if Java threw, so the check must come before the return.
    ThrowIfPending(env, "EvaluateCondition " + key);
    return result;
}

bool AndroidAppBase::NavigateTo(const std::string& key, const std::string& strValue, int32_t intValue) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    // The string goes before the int here, as the "open" signature demands.
    jboolean result = env->CallBooleanMethod(_enginePluginInstance.get(), Method(env, "open"), NewString(env, key),
                                             NewString(env, strValue), intValue);
    ThrowIfPending(env, "NavigateTo " + key);
    return result;
}

void AndroidAppBase::CallSet(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                             const BridgeObject& anyObject) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    // The method is resolved before the value is boxed, so a missing method throws before any
    // argument is created.
    jmethodID method = Method(env, "set");
    env->CallVoidMethod(_enginePluginInstance.get(), method, NewString(env, key), intValue,
                        static_cast<jboolean>(boolValue), NewString(env, strValue), Box(env, anyObject));
    ThrowIfPending(env, "SetProperty " + key);
}

void AndroidAppBase::SetProperty(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                                 const BridgeObject& anyObject) {
    try {
        CallSet(key, intValue, boolValue, strValue, anyObject);
    } catch (const std::exception& e) {
        platform::Log::Error(e.what());
        platform::Log::Error("MainActivity需要提供mEnginePlayer对象");
    }
}

int32_t AndroidAppBase::RetrieveIntValue(const std::string& key, int32_t intValue, const std::string& strValue) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    // The call variant must agree with the return type in the signature table: CallIntMethod for
    // I, CallBooleanMethod for Z, CallFloatMethod for F.
    jint result = env->CallIntMethod(_enginePluginInstance.get(), Method(env, "get_int"), NewString(env, key), intValue,
                                     NewString(env, strValue));
    ThrowIfPending(env, "RetrieveIntValue " + key);
    return result;
}

std::string AndroidAppBase::RetrieveString(const std::string& key, int32_t intValue, const std::string& strValue) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    auto result = static_cast<jstring>(env->CallObjectMethod(_enginePluginInstance.get(), Method(env, "get_string"),
                                                             NewString(env, key), intValue, NewString(env, strValue)));
    ThrowIfPending(env, "RetrieveString " + key);
    // The text is copied out while the frame is still open; the result is built before the frame's
    // destructor releases the Java string.
    return platform::java::ToString(env, result);
}

float AndroidAppBase::RetrieveFloat(const std::string& key, int32_t intValue, const std::string& strValue) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    jfloat result = env->CallFloatMethod(_enginePluginInstance.get(), Method(env, "get_float"), NewString(env, key),
                                         intValue, NewString(env, strValue));
    ThrowIfPending(env, "RetrieveFloat " + key);
    return result;
}

}  // namespace MobileApp
