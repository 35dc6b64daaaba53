#pragma once

// Private to engine/java/jni.

#include <jni.h>

#include <string>

namespace engine {

/// Loads and starts the process's Java virtual machine.
void StartJvm(const std::string& classPath);

/// The calling thread's way into the machine. A thread is attached on first use, and detached when it ends.
JNIEnv& CurrentJni();

/// Frees the local references made while it lives; on a native thread nothing else would.
class JniFrame {
public:
    JniFrame();
    JniFrame(const JniFrame&) = delete;
    JniFrame& operator=(const JniFrame&) = delete;
    ~JniFrame() { jni.PopLocalFrame(nullptr); }

    JNIEnv& jni = CurrentJni();
};

/// Turns a pending Java exception into an `Error` with its text.
void ThrowPendingJavaException(JNIEnv& jni);

jstring ToJavaText(JNIEnv& jni, const std::string& text);
/// Null is the empty text.
std::string FromJavaText(JNIEnv& jni, jobject text);

}  // namespace engine
