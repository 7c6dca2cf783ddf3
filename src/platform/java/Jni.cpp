/*
 * Wraps raw JNI for the C++ side: references that release themselves, Java exceptions turned into
 * JavaError, text in both directions, and lookup of classes and static fields. TakeException
 * clears a pending exception and describes it, and ThrowIfPending turns that into a C++ throw
 * after calls that can fail. JNI allows few calls while an exception is pending, so the order of
 * checks and clean-up matters throughout. Classes, strings and field values are returned as local
 * references; MakeRef makes one last beyond its frame.
 */
#include "platform/java/Jni.h"

#include <vector>

#include "platform/java/JavaVm.h"

namespace platform::java {

Ref MakeRef(JNIEnv* env, jobject local) {
    if (!local) return nullptr;
    jobject global = env->NewGlobalRef(local);
    // The deleter runs on whichever thread drops the last share, so it asks for that thread's
    // environment: a JNIEnv is valid on its own thread alone. With none to be had, the reference
    // is left as it is.
    return Ref(global, [](jobject object) {
        if (JNIEnv* current = JavaVm::Env()) current->DeleteGlobalRef(object);
    });
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {
    // A failed push leaves an OutOfMemoryError pending. It is cleared and the code goes on without
    // a frame; the destructor must then not pop, or it would close the frame of a caller.
    if (!pushed_) env_->ExceptionClear();
}

LocalFrame::~LocalFrame() {
    if (pushed_) env_->PopLocalFrame(nullptr);
}

std::optional<std::string> TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    jthrowable error = env->ExceptionOccurred();
    // Cleared before toString is called, because Java methods must not be called with an exception
    // pending.
    env->ExceptionClear();
    // The text that stays when toString itself throws or returns null.
    std::string text = "Java exception";
    if (jclass object = env->FindClass("java/lang/Object")) {
        jmethodID toString = env->GetMethodID(object, "toString", "()Ljava/lang/String;");
        auto result = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else if (result)
            text = ToString(env, result);
        env->DeleteLocalRef(result);
        env->DeleteLocalRef(object);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(error);
    return text;
}

void ThrowIfPending(JNIEnv* env, const std::string& what) {
    if (auto text = TakeException(env)) throw JavaError(what + ": " + *text);
}

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // JNI's modified UTF-8 is standard UTF-8 unless the text holds NUL (C0 80) or characters beyond
    // the BMP (surrogates, ED ..): then the exact bytes come from String.getBytes.
    if (const char* modified = env->GetStringUTFChars(text, nullptr)) {
        std::string out(modified);
        env->ReleaseStringUTFChars(text, modified);
        // U+1F600 arrives as the surrogates ED A0 BD ED B8 80, so it is caught here. ED also
        // starts the ordinary characters U+D000 to U+D7FF; text with these takes the longer way
        // too and gives the same bytes.
        if (out.find('\xC0') == std::string::npos && out.find('\xED') == std::string::npos) return out;
    }
    // GetStringUTFChars may have returned null with an exception pending, which has to go before
    // the calls below.
    env->ExceptionClear();
    jclass stringClass = env->GetObjectClass(text);
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env->NewStringUTF("UTF-8");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    std::string out;
    if (!env->ExceptionCheck() && bytes) {
        jsize length = env->GetArrayLength(bytes);
        out.resize(static_cast<size_t>(length));
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(out.data()));
    }
    // A failed conversion ends as an empty string with nothing pending, so TakeException can use
    // this function without meeting a new exception.
    env->ExceptionClear();
    env->DeleteLocalRef(bytes);
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    return out;
}

std::optional<std::string> ObjectText(JNIEnv* env, jobject object) {
    if (!object) return std::nullopt;
    jclass objectClass = env->FindClass("java/lang/Object");
    // Looked up on Object, yet the call is virtual and runs the object's own override.
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(object, toString));
    // Deleting a reference is allowed with an exception pending, so it is done before the check,
    // which may throw past this point.
    env->DeleteLocalRef(objectClass);
    ThrowIfPending(env, "toString() failed");
    if (!text) return std::nullopt;
    std::string out = ToString(env, text);
    env->DeleteLocalRef(text);
    return out;
}

jstring NewString(JNIEnv* env, const std::string& text) {
    // The common case, valid as modified UTF-8 too: no NUL, nothing beyond the BMP, no invalid bytes.
    bool plain = true;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Stricter than it need be: é, the bytes C3 A9, would be valid too but is built from bytes
        // below. A NUL must go that way because NewStringUTF stops at it.
        if (byte == 0 || byte >= 0x80) plain = false;
    }
    if (plain) {
        jstring out = env->NewStringUTF(text.c_str());
        ThrowIfPending(env, "cannot make a Java string");
        return out;
    }
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID make = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jstring charset = env->NewStringUTF("UTF-8");
    // This constructor puts replacement characters in place of malformed UTF-8 instead of
    // throwing.
    auto out = static_cast<jstring>(env->NewObject(stringClass, make, bytes, charset));
    env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(bytes);
    ThrowIfPending(env, "cannot make a Java string");
    return out;
}

// JNI's own FindClass picks its class loader from the Java code that is calling, so its answer can
// depend on the thread. Class.forName with the system loader looks in the same place each time,
// and takes dotted names.
jclass FindClass(JNIEnv* env, const std::string& dottedName) {
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallStaticObjectMethod(loaderClass, system);
    ThrowIfPending(env, "no system class loader");
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID forName =
        env->GetStaticMethodID(classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    jstring name = NewString(env, dottedName);
    // JNI_TRUE initialises the class at once, so an exception in its static initialiser also
    // surfaces here as a JavaError.
    auto found = static_cast<jclass>(env->CallStaticObjectMethod(classClass, forName, name, JNI_TRUE, loader));
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(loaderClass);
    ThrowIfPending(env, "no Java class " + dottedName);
    return found;
}

// Reflection needs the field's name alone, where GetStaticFieldID also asks for its type. getField
// finds public fields, inherited ones included, and a primitive value comes back boxed.
jobject StaticFieldValue(JNIEnv* env, jclass owner, const std::string& field) {
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getField = env->GetMethodID(classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    jstring name = NewString(env, field);
    jobject reflected = env->CallObjectMethod(owner, getField, name);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(classClass);
    ThrowIfPending(env, "no static field " + field);
    jclass fieldClass = env->FindClass("java/lang/reflect/Field");
    jmethodID get = env->GetMethodID(fieldClass, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
    // A static field ignores the null receiver. For an instance field Java throws a
    // NullPointerException, which becomes a JavaError below; a field that holds null gives a null
    // result.
    jobject value = env->CallObjectMethod(reflected, get, nullptr);
    env->DeleteLocalRef(fieldClass);
    env->DeleteLocalRef(reflected);
    ThrowIfPending(env, "cannot read the static field " + field);
    return value;
}

}  // namespace platform::java
