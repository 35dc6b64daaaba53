/*
 * Imitates the Java side with a table of named objects whose methods and fields are looked up by
 * string at run time. A class is itself such an object: Class adds it on first use, and FindClass,
 * forName and NewProxy accept only names already in the table. An unknown method, field or class
 * throws an error worded like the matching Java exception. Nothing here is locked, so the table
 * must be complete before threads share it.
 */
#include "standins/phone/StandInJava.h"

#include "engine/base/Error.h"

namespace standin {

using namespace engine;

namespace {

// Bears its interface's name as class name, so a Cast to that interface accepts it. Method calls
// of any name go to the handler.
class Proxy : public StandInObject {
public:
    Proxy(std::string interfaceName, JavaProxyHandler handler)
        : StandInObject(std::move(interfaceName)), handler(std::move(handler)) {}

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override {
        return handler(method, arguments);
    }

private:
    JavaProxyHandler handler;
};

JavaObject Cast(const JavaObject& object, const std::string& className) {
    const auto* standIn = dynamic_cast<const StandInObject*>(object.Peer().get());
    if (object && (!standIn || standIn->ClassName() != className)) {
        throw Error("java.lang.ClassCastException: not a {}", className);
    }
    return object;
}

}  // namespace

std::shared_ptr<StandInObject> StandInObject::Make(std::string className) {
    return std::make_shared<StandInObject>(std::move(className));
}

StandInObject& StandInObject::Getter(const std::string& name, JavaValue value) {
    return Method(name, [value = std::move(value)] { return value; });
}

StandInObject& StandInObject::SetField(const std::string& name, JavaValue value) {
    fields[name] = std::move(value);
    return *this;
}

JavaValue StandInObject::Call(const std::string& method, const JavaArguments& arguments) {
    const auto found = methods.find(method);
    if (found == methods.end()) throw Error("java.lang.NoSuchMethodException: {}.{}", className, method);
    return found->second(Arguments(method, arguments));
}

JavaValue StandInObject::Field(const std::string& name) {
    const auto found = fields.find(name);
    if (found == fields.end()) throw Error("java.lang.NoSuchFieldException: {}.{}", className, name);
    return found->second;
}

JavaValue StandInObject::New(const JavaArguments& arguments) {
    return Call(Constructor, arguments);
}

StandInJava::StandInJava() {
    Class("java.lang.Class").Method("forName", [this](const Arguments& lookup) {
        const std::string name = lookup.Text(0);
        FindClass(name);
        return StandInObject::Make("java.lang.Class")
            ->Method("cast", [name](const Arguments& cast) { return Cast(cast.Get<JavaObject>(0), name); })
            .Handle();
    });
}

StandInObject& StandInJava::Class(const std::string& name) {
    // A new name first gets a null entry, filled at once. Later calls return the same object, so
    // members can be added in several places.
    std::shared_ptr<StandInObject>& type = classes[name];
    if (!type) type = StandInObject::Make(name);
    return *type;
}

JavaObject StandInJava::FindClass(const std::string& name) {
    const auto found = classes.find(name);
    if (found == classes.end()) throw Error("java.lang.ClassNotFoundException: {}", name);
    return found->second->Handle();
}

JavaObject StandInJava::NewProxy(const std::string& interfaceName, JavaProxyHandler handler) {
    FindClass(interfaceName);
    return JavaObject(std::make_shared<Proxy>(interfaceName, std::move(handler)));
}

}  // namespace standin
