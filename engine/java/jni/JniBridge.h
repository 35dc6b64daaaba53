#pragma once

#include <string>

#include "engine/java/Java.h"

namespace engine {

/// The bridge to real Java classes, in a virtual machine inside this process.
///
/// The machine is loaded only when a bridge is made: the one below JAVA_HOME, or else the one that the build
/// found. It stays until the process ends, and a process can have only one. When the class path has a class
/// "lumora.Activity", an object of it becomes the current activity.
class JniBridge : public JavaBridge {
public:
    /// `classPath` is folders and jar files, separated by ":". Throws when the machine cannot be started.
    explicit JniBridge(const std::string& classPath);

    JavaObject FindClass(const std::string& name) override;
    JavaObject NewProxy(const std::string& interfaceName, JavaProxyHandler handler) override;
};

}  // namespace engine
