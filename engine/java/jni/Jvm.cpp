#include "engine/java/jni/Jvm.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cstdlib>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {

namespace {

constexpr jint JniVersion = JNI_VERSION_10;
constexpr jint LocalReferences = 32;

JavaVM* machine = nullptr;
/// Its destructor detaches a thread. A thread_local's would also run before the main thread's statics, which
/// still hold Java objects.
pthread_key_t attachedThreads;

decltype(&JNI_CreateJavaVM) LoadJvmLibrary() {
    const char* home = std::getenv("JAVA_HOME");
    const std::string path = home && *home ? std::string(home) + "/lib/server/libjvm.so" : LUMORA_JVM_LIBRARY;
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!entry) throw Error("Cannot load the Java virtual machine: {}", dlerror());
    return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(entry);
}

}  // namespace

void StartJvm(const std::string& classPath) {
    if (machine) throw Error("The Java virtual machine has been started already");

    std::string settings[] = {
        "-Djava.class.path=" + classPath,
        "-Xrs",              // Leaves SIGINT and SIGTERM to the engine.
        "-Xss8m",            // The machine would cut the main thread's stack to 1 MB.
        "-XX:-UsePerfData",  // It is never shut down, so it would leave a statistics file behind.
    };
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings) options.push_back({setting.data(), nullptr});
    JavaVMInitArgs arguments{JniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    void* jni = nullptr;
    const jint result = LoadJvmLibrary()(&machine, &jni, &arguments);
    if (result != JNI_OK) throw Error("Cannot start the Java virtual machine (error {})", result);
    pthread_key_create(&attachedThreads, [](void*) { machine->DetachCurrentThread(); });
}

JNIEnv& CurrentJni() {
    void* jni = nullptr;
    if (machine->GetEnv(&jni, JniVersion) != JNI_OK) {
        if (machine->AttachCurrentThreadAsDaemon(&jni, nullptr) != JNI_OK) {
            throw Error("Cannot attach a thread to the Java virtual machine");
        }
        pthread_setspecific(attachedThreads, jni);
    }
    return *static_cast<JNIEnv*>(jni);
}

JniFrame::JniFrame() {
    if (jni.PushLocalFrame(LocalReferences) != JNI_OK) ThrowPendingJavaException(jni);
}

void ThrowPendingJavaException(JNIEnv& jni) {
    jthrowable exception = jni.ExceptionOccurred();
    if (!exception) return;
    jni.ExceptionClear();
    jmethodID toString = jni.GetMethodID(jni.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject text = jni.CallObjectMethod(exception, toString);
    jni.ExceptionClear();
    throw Error(FromJavaText(jni, text));
}

// Texts cross as UTF-16: what JNI calls UTF-8 is a dialect that garbles emoji.
jstring ToJavaText(JNIEnv& jni, const std::string& text) {
    const std::u16string units = ToUtf16(text);
    jstring made =
        jni.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    ThrowPendingJavaException(jni);
    return made;
}

std::string FromJavaText(JNIEnv& jni, jobject text) {
    if (!text) return {};
    auto* string = static_cast<jstring>(text);
    const jsize length = jni.GetStringLength(string);
    std::u16string units(length, u'\0');
    jni.GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

}  // namespace engine
