#include "engine/script/ScriptReference.h"

#include <algorithm>
#include <set>

#include "engine/base/Text.h"
#include "engine/reflect/Type.h"

namespace engine {
namespace {

const std::string& ClassName(const Type& type) {
    return type.scriptName.empty() ? type.name : type.scriptName;
}

std::string NameOf(const ValueShape& shape) {
    switch (shape.kind) {
        case ValueShape::Any: return "any";
        case ValueShape::Bool: return "boolean";
        case ValueShape::Integer: return "integer";
        case ValueShape::Number: return "number";
        case ValueShape::Text: return "string";
        case ValueShape::Function: return "function";
        case ValueShape::Class: return "class";
        case ValueShape::List: return NameOf(*shape.element) + "[]";
        case ValueShape::Map: return fmt::format("table<{}, {}>", NameOf(*shape.key), NameOf(*shape.element));
        case ValueShape::Enum: return shape.type().isRegistered ? ClassName(shape.type()) : "integer";
        default: return shape.type().isRegistered ? ClassName(shape.type()) : "userdata";
    }
}

std::string NullableNameOf(const ValueShape& shape) {
    return NameOf(shape) + (shape.nullable && shape.kind != ValueShape::Any ? "?" : "");
}

/// The descriptions hold no parameter names, so those are letters.
std::string SignatureOf(const Callable& overload, bool isStatic) {
    std::vector<std::string> parameters;
    char letter = 'a';
    for (size_t i = 0; i < overload.parameters.size(); ++i) {
        const std::string name = i == 0 && !isStatic ? "self" : std::string(1, letter++);
        const char* optional = i >= overload.RequiredCount() ? "?" : "";
        parameters.push_back(fmt::format("{}{}: {}", name, optional, NameOf(*overload.parameters[i])));
    }
    std::vector<std::string> results;
    for (const ValueShape* result : overload.results) results.push_back(NullableNameOf(*result));
    return fmt::format("fun({}){}{}", Join(parameters, ", "), results.empty() ? "" : ": ",
                       Join(results, ", "));
}

std::string EnumEntry(const Type& type) {
    std::string entry = fmt::format("---@enum {0}\n{0} = {{\n", ClassName(type));
    for (const auto& [name, value] : type.constants)
        entry += fmt::format("    {} = {},\n", name, *value.If<double>());
    return entry + "}\n";
}

std::string ClassEntry(const Type& type) {
    std::string entry =
        fmt::format("---@class {}{}\n", ClassName(type), type.base ? " : " + ClassName(*type.base) : "");
    for (const auto& [name, value] : type.constants)
        entry += fmt::format("---@field {} any constant\n", name);
    for (const Property& property : type.properties) {
        if (!(property.access & Scripted)) continue;
        const bool isReadOnly = !property.set || (property.access & ReadOnly);
        entry += fmt::format("---@field {} {}{}{}\n", property.name, NullableNameOf(property.GetShape()),
                             property.isStatic ? " static" : "", isReadOnly ? " read-only" : "");
    }
    for (const Method& method : type.methods) {
        if (!method.scripted || method.name.starts_with("operator")) continue;
        for (const Callable& overload : method.overloads) {
            entry += fmt::format("---@field {} {}\n", method.name, SignatureOf(overload, method.isStatic));
        }
    }
    return type.scriptName.empty() ? entry : entry + type.scriptName + " = {}\n";
}

}  // namespace

std::string ScriptReference() {
    std::vector<const Type*> types = Type::All();
    std::ranges::sort(types, {}, [](const Type* type) { return ClassName(*type); });

    std::string reference =
        "---@meta\n-- Generated from the type descriptions by `./dev format`. Do not edit.\n\n"
        "---@alias class table|string a class, or its name\n\n";
    std::set<std::string> modules;
    for (const Type* type : types) {
        const size_t dot = type->scriptName.rfind('.');
        if (dot != std::string::npos) modules.insert(type->scriptName.substr(0, dot));
    }
    for (const std::string& module : modules) reference += module + " = {}\n";
    for (const Type* type : types) reference += "\n" + (type->isEnum ? EnumEntry(*type) : ClassEntry(*type));
    return reference;
}

}  // namespace engine
