/*
 * Forwards requests for Java classes and proxies to the one installed bridge, and brings messages
 * from Java back to scene objects. Outgoing requests go to the bridge at once on the calling
 * thread, while SendMessage only queues work for the main thread.
 */
#include "engine/java/Java.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

std::shared_ptr<JavaBridge>& InstalledBridge() {
    return Immortal<std::shared_ptr<JavaBridge>>();
}

JavaBridge& Bridge() {
    if (!InstalledBridge()) throw Error("This device has no Java side");
    return *InstalledBridge();
}

}  // namespace

void Java::Install(std::shared_ptr<JavaBridge> bridge) {
    InstalledBridge() = std::move(bridge);
}

JavaObject Java::FindClass(const std::string& name) {
    return Bridge().FindClass(name);
}

JavaObject Java::NewProxy(const std::string& interfaceName, JavaProxyHandler handler) {
    return Bridge().NewProxy(interfaceName, std::move(handler));
}

JavaObject Java::Cast(const JavaObject& object, const std::string& className) {
    // Class.forName gives the class as a Java object, and its instance method cast then throws if
    // the object is of another type.
    return FindClass("java.lang.Class")
        .Call<JavaObject>("forName", className)
        .Call<JavaObject>("cast", object);
}

JavaObject Java::CurrentActivity() {
    return FindClass(PlayerClass).Field<JavaObject>("currentActivity");
}

void Java::SendMessage(std::string objectName, std::string method, std::string text) {
    FrameLoop::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // The lookup waits until the message runs, since the object may appear or vanish between
        // the post and that frame.
        const Ref<SceneObject> target = SceneObject::Find(objectName);
        if (!target || !target->SendMessage(method, text)) {
            Log::Warning("The Java message {} to \"{}\" has no receiver", method, objectName);
        }
    });
}

}  // namespace engine
