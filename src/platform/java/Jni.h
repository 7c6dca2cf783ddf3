#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform::java {

// A Java failure that reached native code: the pending exception's text, already cleared.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A global reference, deleted (on whichever thread) when the last copy goes.
using Ref = std::shared_ptr<_jobject>;
Ref MakeRef(JNIEnv* env, jobject local);

// Local references made inside it are freed when it closes: threads that native code attached keep
// their local references until they detach otherwise.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 16);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

// Clears a pending Java exception and returns its text (its toString()); nothing when none is pending.
std::optional<std::string> TakeException(JNIEnv* env);
// Clears a pending Java exception and throws it as a JavaError, prefixed with `what`.
void ThrowIfPending(JNIEnv* env, const std::string& what);

// Java text to UTF-8; a null string gives "".
std::string ToString(JNIEnv* env, jstring text);
// The object's toString(); a null object gives nothing. Throws JavaError when toString() fails.
std::optional<std::string> ObjectText(JNIEnv* env, jobject object);
// UTF-8 to a new local Java string (standard UTF-8, not JNI's modified form).
jstring NewString(JNIEnv* env, const std::string& text);

// Loads a class by its dotted name through the system class loader, so classes of the class path are
// found from threads that native code attached too. Throws JavaError when it is missing.
jclass FindClass(JNIEnv* env, const std::string& dottedName);

// The value of a public static field of any type, read through reflection. Throws JavaError when the
// field is missing.
jobject StaticFieldValue(JNIEnv* env, jclass owner, const std::string& field);

}  // namespace platform::java
