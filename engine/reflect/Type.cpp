/*
 * Holds the registry of described types and picks and calls their members at run time. `Type::For`
 * makes an entry the first time a C++ type is asked for, and `Register` later gives it its public
 * name and makes it findable. Calls by name go through `FindMethod`, then `Choose`, which grades
 * each overload's parameters with `FitOf`, then `Callable::Call`, which fills in omitted
 * arguments. Lookups walk from a type to its bases, so a derived member hides a base's member of
 * the same name.
 */
#include "engine/reflect/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Registry {
    // Entries never move when the map grows, so pointers to a `Type`, such as `Object::cachedType`
    // and `base`, stay valid.
    std::unordered_map<std::type_index, Type> byCppType;
    std::map<std::string, const Type*, std::less<>> byFullName;
    std::map<std::string, const Type*, std::less<>> byBareName;
    std::vector<const Type*> all;
};

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searches back from the first "<" so that colons inside template arguments do not count:
    // "engine::Ref<engine::Object>" becomes "Ref<engine::Object>". A name without colons is kept
    // whole.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

bool IsScriptValue(const Value& value, ScriptValue::Kind kind) {
    const auto* script = value.If<std::shared_ptr<ScriptValue>>();
    return script && (*script)->GetKind() == kind;
}

bool IsTable(const Value& value) {
    return value.If<std::shared_ptr<const ValueTable>>() || IsScriptValue(value, ScriptValue::Kind::Table);
}

// An exact fit wins over a converted one, and `Score` counts only the exact ones.
ValueShape::Fit Grade(bool exact, bool converted = false) {
    if (exact) return ValueShape::Fit::Exact;
    return converted ? ValueShape::Fit::Converted : ValueShape::Fit::No;
}

/// A list fits as its first item does, which tells a list of names from a list of numbers.
ValueShape::Fit FitOfList(const ValueShape& element, const Value& value) {
    // An empty table fits exactly whatever the element is, as there is no item to contradict it.
    const auto table = value.AsTable();
    if (!table) return ValueShape::Fit::No;
    return table->items.empty() ? ValueShape::Fit::Exact : element.FitOf(table->items.front());
}

/// Negative when the arguments do not fit; otherwise the higher the better.
int Score(const Callable& overload, std::span<const Value> arguments) {
    if (arguments.size() > overload.parameters.size() || arguments.size() < overload.RequiredCount())
        return -1;
    int exact = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ValueShape::Fit fit = overload.parameters[i]->FitOf(arguments[i]);
        if (fit == ValueShape::Fit::No) return -1;
        exact += fit == ValueShape::Fit::Exact;
    }
    // The doubling makes one more exact argument outweigh a matching count. Two exact arguments
    // score 5 for a form with two parameters but 4 for one with a third that may be left out.
    return 2 * exact + (arguments.size() == overload.parameters.size());
}

template <class Member>
const Member* FindMember(const Type* type, std::deque<Member> Type::* list, std::string_view name) {
    for (; type; type = type->base) {
        const auto found = std::ranges::find(type->*list, name, &Member::name);
        if (found != (type->*list).end()) return &*found;
    }
    return nullptr;
}

}  // namespace

ValueShape::Fit ValueShape::FitOf(const Value& value) const {
    // None also converts to text, even where the shape is not nullable.
    if (value.IsNone()) return Grade(false, nullable || kind == Text);
    const double* number = value.If<double>();
    const bool wide = value.If<WideInteger>() != nullptr;
    const bool text = value.If<std::string>() != nullptr;
    const Type* instance = value.InstanceType();
    switch (kind) {
        case Any: return Fit::Converted;
        case Bool: return Grade(value.If<bool>());
        case Enum:
        // 2.0 is an exact integer, while 2.5 and text are only converted, so a form that takes a
        // number or text wins over this one.
        case Integer: return Grade(wide || (number && *number == std::trunc(*number)), number || text);
        case Number: return Grade(number, wide);
        case Text: return Grade(text, number || wide);
        case Reference:
            if (!instance) return Grade(false, value.If<ObjectId>());
            // A derived instance is only a converted fit, so a form for its own class beats one
            // for a base.
            return Grade(instance == &type(), instance->Is(type()) || &type() == &TypeOf<Object>());
        case Record:
        // A table can stand for a record only when the type can be made, because its fields need
        // an instance to go into.
        case Shared: return Grade(instance && instance->Is(type()), IsTable(value) && type().makeInstance);
        case List: return FitOfList(*element, value);
        case Map: return Grade(IsTable(value));
        case Function: return Grade(IsScriptValue(value, ScriptValue::Kind::Function));
        case Class: return Grade(value.If<const Type*>(), text);
    }
    return Fit::No;
}

size_t Callable::RequiredCount() const {
    // Defaults belong to the last parameters, and nullable ones just before them may be left out
    // too. With three parameters, one default and a nullable second, 3 - 1 = 2 drops to 1.
    size_t count = parameters.size() - defaults.size();
    while (count > 0 && parameters[count - 1]->nullable) --count;
    return count;
}

void Callable::Call(std::span<const Value> arguments, Value* out) const {
    if (arguments.size() == parameters.size()) return invoke(*this, arguments.data(), out);
    if (arguments.size() > parameters.size()) {
        throw Error("{} argument(s) too many", arguments.size() - parameters.size());
    }
    if (arguments.size() < RequiredCount()) {
        throw Error("{} argument(s) too few", RequiredCount() - arguments.size());
    }
    // Defaults go in at the end first, then the given arguments overwrite from the front. With
    // four parameters, one default and one argument, index 0 is given, 3 is the default, and 1 and
    // 2 stay none.
    std::array<Value, MaxParameters> filled;
    std::ranges::copy(defaults, filled.begin() + static_cast<ptrdiff_t>(parameters.size() - defaults.size()));
    std::ranges::copy(arguments, filled.begin());
    invoke(*this, filled.data(), out);
}

Value Property::Get(const Value& instance) const {
    Value result;
    get.invoke(get, &instance, &result);
    return result;
}

void Property::Set(const Value& instance, Value value) const {
    if (!set) throw Error("it cannot be assigned");
    const Value arguments[] = {instance, std::move(value)};
    Value ignored;
    // A static setter takes the value alone, so the instance in front is skipped.
    set.invoke(set, isStatic ? arguments + 1 : arguments, &ignored);
}

const Callable& Method::Choose(std::span<const Value> arguments) const {
    // A single form is returned unchecked, which lets `Call` report a wrong argument count in its
    // own words.
    if (overloads.size() == 1) return overloads.front();
    const Callable* best = nullptr;
    int bestScore = -1;
    for (const Callable& overload : overloads) {
        const int score = Score(overload, arguments);
        // On a tie the form described first stays. A form that does not fit scores -1 and so can
        // never become the best.
        if (score <= bestScore) continue;
        best = &overload;
        bestScore = score;
    }
    if (best) return *best;

    std::string given;
    for (const Value& argument : arguments) given += (given.empty() ? "" : ", ") + argument.KindName();
    throw Error("no form takes ({})", given);
}

Type& Type::For(const std::type_info& cppType) {
    // Asking for a type that was never described still gives an entry, named after its C++ type
    // but absent from the name maps and `All`.
    const auto [entry, isNew] = Immortal<Registry>().byCppType.try_emplace(cppType);
    if (isNew) entry->second.name = ReadableName(cppType);
    return entry->second;
}

const Type* Type::Find(std::string_view name) {
    const Registry& registry = Immortal<Registry>();
    // Full names are tried first, so a bare name cannot hide another type's full name.
    for (const auto* names : {&registry.byFullName, &registry.byBareName}) {
        if (const auto found = names->find(name); found != names->end()) return found->second;
    }
    return nullptr;
}

const std::vector<const Type*>& Type::All() {
    return Immortal<Registry>().all;
}

bool Type::Register(std::string_view fullName, bool visibleToScripts) {
    if (isRegistered) return false;
    Registry& registry = Immortal<Registry>();
    // Comes before `isRegistered` is set, so a refused duplicate name leaves this type
    // unregistered.
    if (!registry.byFullName.emplace(fullName, this).second) throw Error("two types are named {}", fullName);
    isRegistered = true;
    // "ui.Button" gives "Button", and a name without a dot stays whole.
    name = fullName.substr(fullName.rfind('.') + 1);
    if (visibleToScripts) scriptName = fullName;
    // When two types share a bare name, the one registered first keeps it; the other is found by
    // its full name.
    registry.byBareName.emplace(name, this);
    registry.all.push_back(this);
    return true;
}

void Type::AddOverload(std::string_view method, Callable overload, bool scripted, bool isStatic) {
    // `RequiredCount` subtracts these two unsigned sizes and relies on this check not to wrap
    // around.
    if (overload.defaults.size() > overload.parameters.size()) {
        throw Error("{}.{} has more defaults than parameters", name, method);
    }
    const auto known = std::ranges::find(methods, method, &Method::name);
    // `scripted` and `isStatic` count only for the first overload of a name; later ones join the
    // entry as it is.
    Method& entry =
        known != methods.end() ? *known : methods.emplace_back(std::string(method), scripted, isStatic);
    entry.overloads.push_back(std::move(overload));
}

bool Type::Is(const Type& other) const {
    for (const Type* type = this; type; type = type->base) {
        if (type == &other) return true;
    }
    return false;
}

const Property* Type::FindProperty(std::string_view property) const {
    return FindMember(this, &Type::properties, property);
}

const Method* Type::FindMethod(std::string_view method) const {
    return FindMember(this, &Type::methods, method);
}

const std::vector<const Property*>& Type::StoredProperties() const {
    // Built on the first call and then kept, so properties added to this type or a base afterwards
    // would not appear in a filled list. The base's come first, which also fixes their place when
    // a record is read from an array.
    if (!storedProperties.empty()) return storedProperties;
    if (base) storedProperties = base->StoredProperties();
    for (const Property& property : properties) {
        if ((property.access & Stored) && !property.isStatic) storedProperties.push_back(&property);
    }
    return storedProperties;
}

}  // namespace engine
