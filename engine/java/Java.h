#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/java/JavaObject.h"

namespace engine {

/// Receives the calls made on a proxy, on whichever thread Java makes them.
using JavaProxyHandler = std::function<JavaValue(const std::string& method, const JavaArguments& arguments)>;

/// A way to the Java side: a virtual machine, or a stand-in for one. Class names are dotted, with "$" before
/// the name of a nested class.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Throws when there is no such class.
    virtual JavaObject FindClass(const std::string& name) = 0;
    virtual JavaObject NewProxy(const std::string& interfaceName, JavaProxyHandler handler) = 0;
};

/// The Java side of the application, through the bridge that the program has installed. Every function but
/// `Install` may be called from any thread.
class Java {
public:
    /// The engine's own Java class, whose static field "currentActivity" holds the application's activity.
    static constexpr const char* PlayerClass = "lumora.engine.Player";

    /// Called before anything uses Java. Without a bridge, every use throws.
    static void Install(std::shared_ptr<JavaBridge> bridge);

    static JavaObject FindClass(const std::string& name);

    /// An object that implements a Java interface by calling `handler`.
    static JavaObject NewProxy(const std::string& interfaceName, JavaProxyHandler handler);

    /// `object` itself, checked by the class lookup to be a `className`. Throws when it is not.
    static JavaObject Cast(const JavaObject& object, const std::string& className);

    static JavaObject CurrentActivity();

    /// How the Java side answers: on the main thread, at the start of a later frame, the components of the
    /// scene object `objectName` get the message `method` with `text`. A message without a receiver is
    /// logged.
    static void SendMessage(std::string objectName, std::string method, std::string text);
};

}  // namespace engine
