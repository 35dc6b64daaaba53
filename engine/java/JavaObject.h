#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
class JavaPeer;

/// A Java `byte[]`.
struct JavaBytes {
    std::string data;
};

/// What crosses the bridge. Java's null, and the result of a void method, are `std::monostate`.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               JavaBytes, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// A shared handle to a Java object, or to a class: then its calls and fields are the static ones. It may be
/// used from any thread.
///
/// Arguments and results have the types of `JavaValue`, and a null result reads as an empty one. An unknown
/// member, a result of another type, a call on an empty handle and a Java exception all throw `Error`.
///
///     JavaObject loader = Java::FindClass("com.example.Loader");
///     std::string bytes = loader.Call<JavaBytes>("Load", path).data;
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer(std::move(peer)) {}

    explicit operator bool() const { return peer != nullptr; }
    const std::shared_ptr<JavaPeer>& Peer() const { return peer; }

    template <class Result = void, class... Arguments>
    Result Call(const std::string& method, const Arguments&... arguments) const;

    template <class Result>
    Result Field(const std::string& name) const;

    /// Constructs an object of this class.
    template <class... Arguments>
    JavaObject New(const Arguments&... arguments) const;

private:
    JavaPeer& PeerFor(const std::string& member) const;

    std::shared_ptr<JavaPeer> peer;
};

/// What stands behind a `JavaObject`; each `JavaBridge` has its own kind.
class JavaPeer {
public:
    virtual ~JavaPeer() = default;

    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments) = 0;
    virtual JavaValue Field(const std::string& name) = 0;
    virtual JavaValue New(const JavaArguments& arguments) = 0;
};

[[noreturn]] void ThrowWrongJavaType(const std::string& source);

/// `value` as a `Type`. `source` names where it came from, for the error.
template <class Type>
Type FromJava(JavaValue value, const std::string& source) {
    if (Type* held = std::get_if<Type>(&value)) return std::move(*held);
    if constexpr (std::is_class_v<Type>) {
        if (std::holds_alternative<std::monostate>(value)) return Type();
    }
    ThrowWrongJavaType(source);
}

template <class Result, class... Arguments>
Result JavaObject::Call(const std::string& method, const Arguments&... arguments) const {
    [[maybe_unused]] JavaValue result = PeerFor(method).Call(method, {JavaValue(arguments)...});
    if constexpr (!std::is_void_v<Result>) return FromJava<Result>(std::move(result), method);
}

template <class Result>
Result JavaObject::Field(const std::string& name) const {
    return FromJava<Result>(PeerFor(name).Field(name), name);
}

template <class... Arguments>
JavaObject JavaObject::New(const Arguments&... arguments) const {
    return FromJava<JavaObject>(PeerFor("new").New({JavaValue(arguments)...}), "new");
}

}  // namespace engine
