#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/java/Java.h"

namespace standin {

/// The arguments of one call on a stand-in object.
class Arguments {
public:
    Arguments(const std::string& method, const engine::JavaArguments& values)
        : method(method), values(values) {}

    /// Throws, as Java would, when the argument is missing or of another type.
    template <class Type>
    Type Get(std::size_t index) const {
        if (index >= values.size()) engine::ThrowWrongJavaType(method);
        return engine::FromJava<Type>(values[index], method);
    }

    std::string Text(std::size_t index) const { return Get<std::string>(index); }

private:
    const std::string& method;
    const engine::JavaArguments& values;
};

/// A Java object or class whose members are C++ functions. It is put together before it is shared; a test may
/// replace a member to make it fail.
class StandInObject : public engine::JavaPeer, public std::enable_shared_from_this<StandInObject> {
public:
    /// The name under which a class keeps its constructor.
    static constexpr const char* Constructor = "<init>";

    static std::shared_ptr<StandInObject> Make(std::string className);
    explicit StandInObject(std::string className) : className(std::move(className)) {}

    /// `body` takes `const Arguments&` or nothing, and returns nothing or what makes a `JavaValue`.
    template <class Body>
    StandInObject& Method(const std::string& name, Body body) {
        if constexpr (std::is_invocable_v<Body>) {
            return Method(name, [body](const Arguments&) { return body(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Body, const Arguments&>>) {
            methods[name] = [body](const Arguments& arguments) {
                body(arguments);
                return engine::JavaValue();
            };
        } else {
            methods[name] = std::move(body);
        }
        return *this;
    }

    /// A method that always gives `value`.
    StandInObject& Getter(const std::string& name, engine::JavaValue value);
    StandInObject& SetField(const std::string& name, engine::JavaValue value);

    const std::string& ClassName() const { return className; }
    engine::JavaObject Handle() { return engine::JavaObject(shared_from_this()); }

    engine::JavaValue Call(const std::string& method, const engine::JavaArguments& arguments) override;
    engine::JavaValue Field(const std::string& name) override;
    engine::JavaValue New(const engine::JavaArguments& arguments) override;

private:
    std::string className;
    std::map<std::string, std::function<engine::JavaValue(const Arguments&)>> methods;
    std::map<std::string, engine::JavaValue> fields;
};

/// The Java side without Java: a table of stand-in classes, the class lookup among them.
class StandInJava : public engine::JavaBridge {
public:
    StandInJava();

    /// The class of that name, added when it is new. Classes are defined before other threads use the bridge.
    StandInObject& Class(const std::string& name);

    engine::JavaObject FindClass(const std::string& name) override;
    engine::JavaObject NewProxy(const std::string& interfaceName, engine::JavaProxyHandler handler) override;

private:
    std::map<std::string, std::shared_ptr<StandInObject>> classes;
};

}  // namespace standin
