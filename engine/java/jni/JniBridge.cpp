/*
 * Carries calls between C++ and Java through JNI. An outgoing call opens a JniFrame, boxes its
 * arguments into Java objects, runs a static method of the Java class Bridge and turns the result
 * into a C++ value or handle before the frame closes. Objects that outlive the call are held by a
 * JniPeer through a global reference. Java calls back through three registered native functions,
 * and a proxy's C++ handler is found by a numeric id kept in ProxyHandlers. The JniBridge
 * constructor has to finish first, since it starts the machine and sets the class that the other
 * calls use.
 */
#include "engine/java/jni/JniBridge.h"

#include <map>
#include <mutex>

#include "engine/base/EmbeddedFile.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/java/jni/Jvm.h"

namespace engine {

/// The engine's compiled Java classes, in hexadecimal digits.
std::span<const EmbeddedFile> EmbeddedJavaClasses();

namespace {

// A global reference, because a local one would end with the constructor's frame and be valid on
// one thread only. Null until a JniBridge is made.
jclass bridgeClass = nullptr;

/// Calls a static method of Bridge.java.
template <class... Arguments>
jobject CallBridge(JNIEnv& jni, const char* name, const char* signature, Arguments... arguments) {
    // A failed lookup leaves a Java exception pending, and JNI forbids most further calls until it
    // is cleared, so both steps are checked. The result is a local reference: the caller needs an
    // open JniFrame and must use or promote it before that closes.
    jmethodID method = jni.GetStaticMethodID(bridgeClass, name, signature);
    ThrowPendingJavaException(jni);
    jobject result = jni.CallStaticObjectMethod(bridgeClass, method, arguments...);
    ThrowPendingJavaException(jni);
    return result;
}

class JniPeer : public JavaPeer {
public:
    JniPeer(JNIEnv& jni, jobject local, bool isStatic)
        : object(jni.NewGlobalRef(local)), isStatic(isStatic) {}
    // A copy would delete the same global reference twice.
    JniPeer(const JniPeer&) = delete;
    JniPeer& operator=(const JniPeer&) = delete;

    ~JniPeer() override {
        // The last handle may go on a thread that is not attached to Java yet; CurrentJni then
        // attaches it and can throw, which a destructor must not let out.
        Guarded([this] { CurrentJni().DeleteGlobalRef(object); });
    }

    jobject Object() const { return object; }

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override;
    JavaValue Field(const std::string& name) override;
    JavaValue New(const JavaArguments& arguments) override;

private:
    jobject object;
    jboolean isStatic;
};

/// Makes the Java object for a value; numbers are boxed.
struct Boxer {
    JNIEnv& jni;

    template <class Primitive>
    jobject Box(const std::string& boxClass, char code, Primitive value) const {
        jclass type = jni.FindClass(boxClass.c_str());
        // For an int this gives "(I)Ljava/lang/Integer;", the signature of Integer.valueOf.
        const std::string signature = fmt::format("({})L{};", code, boxClass);
        return jni.CallStaticObjectMethod(type, jni.GetStaticMethodID(type, "valueOf", signature.c_str()),
                                          value);
    }

    jobject operator()(std::monostate) const { return nullptr; }
    jobject operator()(bool value) const { return Box("java/lang/Boolean", 'Z', value); }
    jobject operator()(std::int32_t value) const { return Box("java/lang/Integer", 'I', value); }
    jobject operator()(std::int64_t value) const { return Box("java/lang/Long", 'J', value); }
    jobject operator()(float value) const { return Box("java/lang/Float", 'F', value); }
    jobject operator()(double value) const { return Box("java/lang/Double", 'D', value); }
    jobject operator()(const std::string& text) const { return ToJavaText(jni, text); }

    jobject operator()(const JavaBytes& bytes) const {
        if (!std::in_range<jsize>(bytes.data.size())) throw Error("The bytes are too many for a Java array");
        const auto size = static_cast<jsize>(bytes.data.size());
        jbyteArray array = jni.NewByteArray(size);
        ThrowPendingJavaException(jni);
        jni.SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data.data()));
        return array;
    }

    jobject operator()(const JavaObject& object) const {
        if (!object) return nullptr;
        const auto* peer = dynamic_cast<const JniPeer*>(object.Peer().get());
        if (!peer) throw Error("The Java object belongs to another bridge");
        // A fresh local reference stays valid when the handle goes, as it does in CallHandler,
        // where the handler's result dies before Java gets the value.
        return jni.NewLocalRef(peer->Object());
    }
};

jobjectArray BoxAll(JNIEnv& jni, const JavaArguments& arguments) {
    const auto count = static_cast<jsize>(arguments.size());
    jobjectArray array = jni.NewObjectArray(count, jni.FindClass("java/lang/Object"), nullptr);
    ThrowPendingJavaException(jni);
    for (jsize index = 0; index < count; ++index) {
        jobject element = std::visit(Boxer{jni}, arguments[index]);
        // Boxing can fail inside Java without a C++ exception, for instance when memory runs out,
        // so each element is checked before it is stored.
        ThrowPendingJavaException(jni);
        jni.SetObjectArrayElement(array, index, element);
    }
    return array;
}

JavaBytes UnboxBytes(JNIEnv& jni, jbyteArray array) {
    const jsize size = jni.GetArrayLength(array);
    JavaBytes bytes{std::string(size, '\0')};
    jni.GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data.data()));
    return bytes;
}

JavaValue Unbox(JNIEnv& jni, jobject object) {
    if (!object) return {};
    // Frees the class references of the type tests below. The object belongs to the caller's
    // frame, and the returned value holds C++ data or a global reference, so neither is lost.
    const JniFrame frame;
    const auto is = [&](const char* type) {
        return jni.IsInstanceOf(object, jni.FindClass(type)) == JNI_TRUE;
    };
    const auto value = [&](const char* code) {
        return jni.GetFieldID(jni.GetObjectClass(object), "value", code);
    };

    if (is("java/lang/String")) return FromJavaText(jni, object);
    if (is("java/lang/Boolean")) return jni.GetBooleanField(object, value("Z")) == JNI_TRUE;
    if (is("java/lang/Integer")) return std::int32_t{jni.GetIntField(object, value("I"))};
    if (is("java/lang/Long")) return std::int64_t{jni.GetLongField(object, value("J"))};
    if (is("java/lang/Float")) return jni.GetFloatField(object, value("F"));
    if (is("java/lang/Double")) return jni.GetDoubleField(object, value("D"));
    if (is("[B")) return UnboxBytes(jni, static_cast<jbyteArray>(object));
    // Other types stay Java objects, Short and Character included: reading a Java Short as
    // std::int32_t therefore throws in FromJava. The flag is false even for a Class object, which
    // lets Java::Cast call the instance method cast on it.
    return JavaObject(std::make_shared<JniPeer>(jni, object, false));
}

JavaValue JniPeer::Call(const std::string& method, const JavaArguments& arguments) {
    const JniFrame frame;
    JNIEnv& jni = frame.jni;
    return Unbox(jni,
                 CallBridge(jni, "call",
                            "(Ljava/lang/Object;ZLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                            object, isStatic, ToJavaText(jni, method), BoxAll(jni, arguments)));
}

JavaValue JniPeer::Field(const std::string& name) {
    const JniFrame frame;
    JNIEnv& jni = frame.jni;
    return Unbox(jni, CallBridge(jni, "read", "(Ljava/lang/Object;ZLjava/lang/String;)Ljava/lang/Object;",
                                 object, isStatic, ToJavaText(jni, name)));
}

JavaValue JniPeer::New(const JavaArguments& arguments) {
    const JniFrame frame;
    JNIEnv& jni = frame.jni;
    jobject made = CallBridge(jni, "construct", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;",
                              object, BoxAll(jni, arguments));
    // The result skips Unbox: a new String would become a std::string there, and JavaObject::New,
    // which expects a JavaObject, would throw.
    return JavaObject(std::make_shared<JniPeer>(jni, made, false));
}

/// The handlers of the proxies that Java has not collected yet. Java's threads may call in until the process
/// is gone.
class ProxyHandlers {
public:
    jlong Add(JavaProxyHandler handler) {
        const std::scoped_lock lock(mutex);
        // Ids start at 1 and are not reused, so a late release cannot drop a newer handler.
        handlers.emplace(++lastId, std::make_shared<JavaProxyHandler>(std::move(handler)));
        return lastId;
    }

    std::shared_ptr<JavaProxyHandler> Find(jlong id) {
        const std::scoped_lock lock(mutex);
        // Shared ownership lets the handler run after the lock is released, even if Remove drops
        // it meanwhile. An unknown id throws, and CallHandler passes that on to Java.
        return handlers.at(id);
    }

    void Remove(jlong id) {
        const std::scoped_lock lock(mutex);
        handlers.erase(id);
    }

private:
    std::mutex mutex;
    std::map<jlong, std::shared_ptr<JavaProxyHandler>> handlers;
    jlong lastId = 0;
};

jobject CallHandler(JNIEnv* jni, jclass, jlong id, jstring method, jobjectArray boxed) {
    // A C++ exception must not unwind through Java's frames, so it becomes a RuntimeException that
    // Java sees once this function returns.
    try {
        JavaArguments arguments;
        for (jsize index = 0; index < jni->GetArrayLength(boxed); ++index) {
            arguments.push_back(Unbox(*jni, jni->GetObjectArrayElement(boxed, index)));
        }
        const auto handler = Immortal<ProxyHandlers>().Find(id);
        return std::visit(Boxer{*jni}, (*handler)(FromJavaText(*jni, method), arguments));
    } catch (const std::exception& failure) {
        jni->ThrowNew(jni->FindClass("java/lang/RuntimeException"), ToValidUtf8(failure.what()).c_str());
        return nullptr;
    }
}

void ReleaseHandler(JNIEnv*, jclass, jlong id) {
    Immortal<ProxyHandlers>().Remove(id);
}

void SendMessage(JNIEnv* jni, jclass, jstring objectName, jstring method, jstring text) {
    Guarded([&] {
        Java::SendMessage(FromJavaText(*jni, objectName), FromJavaText(*jni, method),
                          FromJavaText(*jni, text));
    });
}

void DefineEngineClasses(JNIEnv& jni) {
    jclass loaders = jni.FindClass("java/lang/ClassLoader");
    // Native code without a Java caller looks classes up through the system loader, so defining
    // them there lets the constructor's FindClass find them.
    jobject loader = jni.CallStaticObjectMethod(
        loaders, jni.GetStaticMethodID(loaders, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
    ThrowPendingJavaException(jni);
    for (const EmbeddedFile& file : EmbeddedJavaClasses()) {
        const std::string code = FromHex(file.content).value();
        jni.DefineClass(nullptr, loader, reinterpret_cast<const jbyte*>(code.data()),
                        static_cast<jsize>(code.size()));
        ThrowPendingJavaException(jni);
    }
}

template <class Function>
void RegisterNative(JNIEnv& jni, jclass type, std::string name, std::string signature, Function* function) {
    // The cast drops the function's type, so the signature has to match its parameters by hand:
    // "(J)V" belongs to a function that takes a jlong after the environment and the class.
    const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
    jni.RegisterNatives(type, &method, 1);
    ThrowPendingJavaException(jni);
}

}  // namespace

JniBridge::JniBridge(const std::string& classPath) {
    StartJvm(classPath);
    const JniFrame frame;
    JNIEnv& jni = frame.jni;
    DefineEngineClasses(jni);

    bridgeClass = static_cast<jclass>(jni.NewGlobalRef(jni.FindClass("lumora/engine/Bridge")));
    RegisterNative(jni, bridgeClass, "callHandler",
                   "(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;", CallHandler);
    RegisterNative(jni, bridgeClass, "releaseHandler", "(J)V", ReleaseHandler);
    RegisterNative(jni, jni.FindClass("lumora/engine/Player"), "sendMessage",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", SendMessage);

    // The natives are registered by now: Java code run by start could otherwise fail on calling
    // one.
    jni.CallStaticVoidMethod(bridgeClass, jni.GetStaticMethodID(bridgeClass, "start", "()V"));
    ThrowPendingJavaException(jni);
}

JavaObject JniBridge::FindClass(const std::string& name) {
    const JniFrame frame;
    JNIEnv& jni = frame.jni;
    jobject type =
        CallBridge(jni, "findClass", "(Ljava/lang/String;)Ljava/lang/Object;", ToJavaText(jni, name));
    return JavaObject(std::make_shared<JniPeer>(jni, type, true));
}

JavaObject JniBridge::NewProxy(const std::string& interfaceName, JavaProxyHandler handler) {
    const JniFrame frame;
    JNIEnv& jni = frame.jni;
    const jlong id = Immortal<ProxyHandlers>().Add(std::move(handler));
    jobject proxy = CallBridge(jni, "newProxy", "(Ljava/lang/String;J)Ljava/lang/Object;",
                               ToJavaText(jni, interfaceName), id);
    return JavaObject(std::make_shared<JniPeer>(jni, proxy, false));
}

}  // namespace engine
