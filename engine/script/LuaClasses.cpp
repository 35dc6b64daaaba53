#include "engine/script/LuaClasses.h"

#include "engine/base/Error.h"
#include "engine/script/LuaValues.h"

namespace engine {
namespace {

// In Lua rather than in C, so that the compiler can trace through a member lookup.
constexpr std::string_view AccessorSource = R"(
local methods, getters, setters, missing = ...
return function(self, key)
    local method = methods[key]
    if method then return method end
    local get = getters[key]
    if get then return get(self) end
    return missing(self, key)
end, function(self, key, value)
    local set = setters[key]
    if set then return set(self, value) end
    return missing(self, key, value)
end
)";

// Gives a method whose parameters are all numbers a guard in Lua, which costs a compiled trace nothing to run
// and spares the short way in C a type test for each argument. Any other call goes the general way, as a
// tail call, so that an error still names the script's line. Without the compiler the guard would only cost,
// so the method then goes without. The library functions are taken here, before any script can replace them.
constexpr std::string_view NumberGuardSource = R"(
local type, select, concat, load = type, select, table.concat, loadstring
local compiling = jit and jit.status
local makers = {}
return function(count, short, general)
    if not (compiling and compiling()) then return general end
    local make = makers[count]
    if not make then
        local names, tests = {}, {}
        for i = 1, count do
            names[i] = "a" .. i
            tests[i] = "type(a" .. i .. ") == 'number'"
        end
        local list = concat(names, ", ")
        make = load("local type, select, short, general = ... return function(self, ...) local " .. list ..
            " = ... if select('#', ...) == " .. count .. " and " .. concat(tests, " and ") ..
            " then return short(self, " .. list .. ") end return general(self, ...) end", "=binding")
        makers[count] = make
    end
    return make(type, select, short, general)
end
)";

constexpr std::pair<const char*, const char*> Operators[] = {{"__add", "operator+"},
                                                             {"__sub", "operator-"},
                                                             {"__mul", "operator*"},
                                                             {"__div", "operator/"},
                                                             {"__unm", "negate"}};

/// What a C closure of the binding stands for; its only upvalue.
struct Binding {
    LuaRuntime* runtime;
    const Type* type;
    const std::string* member = nullptr;
    const Method* method = nullptr;
    const Callable* callable = nullptr;  ///< Where there are no overloads to choose from.
    int firstArgument = 1;
    int maxArguments = INT32_MAX;

    std::string Name() const { return type->name + "." + *member; }

    static const Binding& Of(lua_State* lua) {
        return *static_cast<Binding*>(lua_touserdata(lua, lua_upvalueindex(1)));
    }

    void Push(lua_State* lua, lua_CFunction function) const {
        std::construct_at(static_cast<Binding*>(lua_newuserdata(lua, sizeof(Binding))), *this);
        lua_pushcclosure(lua, function, 1);
    }
};

/// A few values on the machine stack, of which only those in use are ever constructed.
template <size_t Capacity>
class LocalValues {
public:
    LocalValues() {}
    ~LocalValues() {
        for (size_t i = 0; i < count; ++i) {
            // Most are numbers and objects, which hold nothing; sparing the call shows in a tight loop.
            if (!values[i].template If<double>() && !values[i].template If<ObjectId>())
                std::destroy_at(values + i);
        }
    }

    template <class Make>
    void Add(Make&& make) {
        new (values + count) Value(make());
        ++count;
    }
    std::span<Value> View() { return {values, count}; }

private:
    size_t count = 0;
    union {
        Value values[Capacity];
    };
};

/// Numbers, the commonest arguments, take a short cut.
Value ReadArgument(LuaRuntime& runtime, lua_State* lua, int index) {
    const int luaType = lua_type(lua, index);
    if (luaType == LUA_TNUMBER) return lua_tonumber(lua, index);
    return luaType == LUA_TUSERDATA ? ReadUserdata(runtime, lua, index) : ReadValue(runtime, lua, index);
}

/// The short way for an instance of the binding's own type, alive, with numbers alone after it. -1, having
/// done nothing, where it does not apply; the general way then finds what is wrong, if anything.
/// `ArgumentsAreNumbers` where a guard has tested their types.
template <bool ArgumentsAreNumbers>
int InvokeOnNumbers(const Binding& binding, lua_State* lua, int last) {
    const Callable& callable = *binding.callable;
    const int first = binding.firstArgument;
    if (last - first + 1 != static_cast<int>(callable.parameters.size())) return -1;
    Object* instance = LiveObjectAt(lua, first);
    // The metatable's own type stands for one of the method's owner or below.
    if (!instance || &instance->GetType() != binding.type) return -1;
    std::array<double, Callable::MaxParameters> numbers;
    for (int i = first + 1; i <= last; ++i) {
        if (!ArgumentsAreNumbers && lua_type(lua, i) != LUA_TNUMBER) return -1;
        numbers[i - first - 1] = lua_tonumber(lua, i);
    }
    double result = 0;
    if (!callable.invokeNumbers(callable, *instance, numbers.data(), &result)) return -1;
    if (callable.results.empty()) return 0;
    callable.results[0]->kind == ValueShape::Bool ? lua_pushboolean(lua, result != 0)
                                                  : lua_pushnumber(lua, result);
    return 1;
}

/// Kept apart, as its many `Value`s on the stack would slow the short way down.
[[gnu::noinline]] int InvokeOnValues(const Binding& binding, lua_State* lua, int last) {
    LuaRuntime& runtime = *binding.runtime;
    if (last > static_cast<int>(Callable::MaxParameters)) throw Error("too many arguments");
    LocalValues<Callable::MaxParameters> arguments;
    for (int i = binding.firstArgument; i <= last; ++i)
        arguments.Add([&] { return ReadArgument(runtime, lua, i); });

    const std::span<const Value> given = arguments.View();
    const Callable& callable = binding.callable ? *binding.callable : binding.method->Choose(given);
    LocalValues<Callable::MaxResults> results;
    for (size_t i = 0; i < callable.results.size(); ++i) results.Add([] { return Value(); });
    Value* out = results.View().data();
    given.size() == callable.parameters.size() ? callable.invoke(callable, given.data(), out)
                                               : callable.Call(given, out);
    for (const Value& result : results.View()) PushValue(runtime, lua, result);
    return static_cast<int>(callable.results.size());
}

int Invoke(const Binding& binding, lua_State* lua) {
    const int last = std::min(lua_gettop(lua), binding.maxArguments);
    if (binding.callable && binding.callable->invokeNumbers) {
        if (const int pushed = InvokeOnNumbers<false>(binding, lua, last); pushed >= 0) return pushed;
    }
    return InvokeOnValues(binding, lua, last);
}

int CallMember(lua_State* lua) {
    const Binding& binding = Binding::Of(lua);
    return AtBorder(
        *binding.runtime, lua, [&] { return binding.Name(); }, [&] { return Invoke(binding, lua); });
}

/// What the number guard calls once it has seen as many numbers as the method takes.
int CallOnNumbers(lua_State* lua) {
    const Binding& binding = Binding::Of(lua);
    return AtBorder(
        *binding.runtime, lua, [&] { return binding.Name(); },
        [&] {
            const int last = lua_gettop(lua);
            const int pushed = InvokeOnNumbers<true>(binding, lua, last);
            return pushed >= 0 ? pushed : InvokeOnValues(binding, lua, last);
        });
}

int ReportMissingMember(lua_State* lua) {
    const Binding& binding = Binding::Of(lua);
    const bool isAssignment = lua_gettop(lua) == 3;
    const Type* actual = ReadValue(*binding.runtime, lua, 1).InstanceType();
    if (actual && actual != binding.type) {
        // The object has been replaced by one of another type; pushing it again renews its metatable.
        PushValue(*binding.runtime, lua, ReadValue(*binding.runtime, lua, 1));
        lua_insert(lua, 2);
        isAssignment ? lua_settable(lua, 2) : lua_gettable(lua, 2);
        return isAssignment ? 0 : 1;
    }
    const char* key = lua_isstring(lua, 2) ? lua_tostring(lua, 2) : luaL_typename(lua, 2);
    return luaL_error(lua, "%s has no member \"%s\"%s", binding.type->name.c_str(), key,
                      isAssignment ? " to assign" : "");
}

int DescribeInstance(lua_State* lua) {
    const Binding& binding = Binding::Of(lua);
    return AtBorder(
        *binding.runtime, lua, [] { return "tostring"; },
        [&] {
            const Value instance = ReadValue(*binding.runtime, lua, 1);
            const Property* name = binding.type->FindProperty("name");
            std::string text = binding.type->name;
            if (!instance.InstanceType()) {
                text += " (destroyed)";
            } else if (name && !name->isStatic && name->GetShape().kind == ValueShape::Text) {
                text += " " + FromValue<std::string>(name->Get(instance));
            }
            PushText(lua, text);
            return 1;
        });
}

int AreEqual(lua_State* lua) {
    LuaRuntime& runtime = LuaRuntime::Of(lua);
    lua_pushboolean(lua, ReadValue(runtime, lua, 1) == ReadValue(runtime, lua, 2));
    return 1;
}

/// Visits the type and its bases, the topmost first, so that a subclass's member replaces an inherited one.
void FromRootDown(const Type& type, const std::function<void(const Type&)>& visit) {
    if (type.base) FromRootDown(*type.base, visit);
    visit(type);
}

/// Pushes the method behind its number guard.
void PushGuarded(LuaRuntime& runtime, lua_State* lua, const Binding& binding) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.numberGuard);
    lua_pushinteger(lua, static_cast<lua_Integer>(binding.callable->parameters.size() - 1));
    binding.Push(lua, &CallOnNumbers);
    binding.Push(lua, &CallMember);
    lua_call(lua, 3, 1);
}

void PushMethods(LuaRuntime& runtime, lua_State* lua, const Type& type, bool statics) {
    lua_newtable(lua);
    FromRootDown(type, [&](const Type& owner) {
        for (const Method& method : owner.methods) {
            const bool isForeignConstructor = method.name == "New" && &owner != &type;
            if (!method.scripted || (method.isStatic && !statics) || isForeignConstructor) continue;
            const Callable* only = method.overloads.size() == 1 ? &method.overloads.front() : nullptr;
            const Binding binding{&runtime, &type, &method.name, &method, only};
            only && only->invokeNumbers && only->parameters.size() > 1 ? PushGuarded(runtime, lua, binding)
                                                                       : binding.Push(lua, &CallMember);
            lua_setfield(lua, -2, method.name.c_str());
        }
        for (const auto& [name, value] : owner.constants) {
            if (!statics) break;
            PushValue(runtime, lua, value);
            lua_setfield(lua, -2, name.c_str());
        }
    });
}

void PushAccessors(LuaRuntime& runtime, lua_State* lua, const Type& type, bool statics,
                   Callable Property::* side) {
    lua_newtable(lua);
    FromRootDown(type, [&](const Type& owner) {
        for (const Property& property : owner.properties) {
            const bool isBarred = side == &Property::set && (property.access & ReadOnly);
            if (!(property.access & Scripted) || property.isStatic != statics || !(property.*side) ||
                isBarred)
                continue;
            Binding{&runtime, &type, &property.name, nullptr, &(property.*side), statics ? 2 : 1}.Push(
                lua, &CallMember);
            lua_setfield(lua, -2, property.name.c_str());
        }
    });
}

/// Pushes a metatable with `__index` and `__newindex`, for the class or for its instances.
void PushMetatable(LuaRuntime& runtime, lua_State* lua, const Type& type, bool statics) {
    RequireStack(lua);
    lua_newtable(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.makeAccessors);
    statics ? lua_newtable(lua) : PushMethods(runtime, lua, type, false);
    PushAccessors(runtime, lua, type, statics, &Property::get);
    PushAccessors(runtime, lua, type, statics, &Property::set);
    Binding{&runtime, &type}.Push(lua, &ReportMissingMember);
    lua_call(lua, 4, 2);
    lua_setfield(lua, -3, "__newindex");
    lua_setfield(lua, -2, "__index");
    PushText(lua, type.name);
    lua_setfield(lua, -2, "__metatable");
}

void PushInstanceMetatable(LuaRuntime& runtime, lua_State* lua, const Type& type) {
    PushMetatable(runtime, lua, type, false);
    for (const auto& [event, name] : Operators) {
        const Method* method = type.FindMethod(name);
        if (!method) continue;
        // Lua hands a unary operator its operand twice.
        const auto operands = static_cast<int>(method->overloads.front().parameters.size());
        Binding{&runtime, &type, &method->name, method, nullptr, 1, operands}.Push(lua, &CallMember);
        lua_setfield(lua, -2, event);
    }

    const Method* toString = type.FindMethod("ToString");
    toString ? Binding{&runtime, &type, &toString->name, toString}.Push(lua, &CallMember)
             : Binding{&runtime, &type}.Push(lua, &DescribeInstance);
    lua_setfield(lua, -2, "__tostring");

    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.equality);
    lua_setfield(lua, -2, "__eq");
    if (type.Is(TypeOf<Object>())) return;
    runtime.PushClosure(lua, &FreeBoxed);
    lua_setfield(lua, -2, "__gc");
}

/// Pushes what the cache holds for the type, after entering what `make` pushes when it holds nothing.
template <class Make>
void PushCached(lua_State* lua, int cache, const Type& type, Make&& make) {
    void* key = const_cast<Type*>(&type);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, cache);
    lua_pushlightuserdata(lua, key);
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        make();
        lua_pushlightuserdata(lua, key);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
        lua_pushvalue(lua, -1);
        lua_pushlightuserdata(lua, key);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

}  // namespace

void PrepareClasses(LuaRuntime& runtime) {
    lua_State* lua = runtime.Thread();
    for (int* table : {&runtime.classes, &runtime.metatables}) {
        lua_newtable(lua);
        *table = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    luaL_loadbuffer(lua, AccessorSource.data(), AccessorSource.size(), "=binding");
    runtime.makeAccessors = luaL_ref(lua, LUA_REGISTRYINDEX);
    luaL_loadbuffer(lua, NumberGuardSource.data(), NumberGuardSource.size(), "=binding");
    lua_call(lua, 0, 1);
    runtime.numberGuard = luaL_ref(lua, LUA_REGISTRYINDEX);
    runtime.PushClosure(lua, &AreEqual);
    runtime.equality = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void PushClass(LuaRuntime& runtime, lua_State* lua, const Type& type) {
    PushCached(lua, runtime.classes, type, [&] {
        RequireStack(lua);
        PushMethods(runtime, lua, type, true);
        PushMetatable(runtime, lua, type, true);
        lua_setmetatable(lua, -2);
    });
}

void SetInstanceMetatable(LuaRuntime& runtime, lua_State* lua, const Type& type) {
    PushCached(lua, runtime.metatables, type, [&] { PushInstanceMetatable(runtime, lua, type); });
    lua_setmetatable(lua, -2);
}

}  // namespace engine
