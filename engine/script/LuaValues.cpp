/*
 * Carries values between C++ and Lua. `ReadValue` and `PushValue` choose the form by kind: plain
 * values are copied, while objects, boxed values and large integers become userdata that begin
 * with a `Mark`. Functions, and tables that stand for no class, are held as a `LuaValue` through a
 * registry reference. Two weak tables let an object or a large integer come back as the same
 * userdata while a script still holds it. `PrepareValues` makes those tables, so it has to run
 * before such a value is pushed.
 */
#include "engine/script/LuaValues.h"

#include <cmath>
#include <compare>

#include "engine/base/Error.h"
#include "engine/script/LuaClasses.h"

namespace engine {
namespace {

/// Our userdata begin with one of these, which is quicker to check than a metatable.
enum class Mark : uint64_t { Object = 0x4c756d6f72612e4f, Boxed, Wide, Freed };

// Holds an id and no pointer, so a script may keep it after the object is gone. `type` is the one
// whose metatable was last set, null until then.
struct ObjectData {
    Mark mark;
    ObjectId id;
    const Type* type;
};

struct BoxedData {
    Mark mark;
    Boxed boxed;
};

// `MarkAt` and `LiveObjectAt` take this size as the least for a userdata of ours, so neither of
// the other two structs may become smaller.
struct WideData {
    Mark mark;
    WideInteger integer;
};

/// Below this a Lua number both holds an integer and prints all its digits.
constexpr double PlainIntegerLimit = 1e14;

/// Null for a userdata that is too small to be one of ours.
const Mark* MarkAt(lua_State* lua, int index) {
    const bool isLargeEnough = lua_objlen(lua, index) >= sizeof(WideData);
    return isLargeEnough ? static_cast<const Mark*>(lua_touserdata(lua, index)) : nullptr;
}

// Checks nothing: the caller must already know from the mark, or from where the value came, which
// struct is there.
template <class Data>
Data& DataAt(lua_State* lua, int index) {
    return *static_cast<Data*>(lua_touserdata(lua, index));
}

// Lua later frees the memory without running a destructor. For `BoxedData`, `FreeBoxed` does that
// as `__gc`.
template <class Data>
void PushData(lua_State* lua, Data data) {
    std::construct_at(static_cast<Data*>(lua_newuserdata(lua, sizeof(Data))), std::move(data));
}

// A handle to a value that stays in Lua. It keeps the `LuaRuntime` alive but not the state open,
// so kind and identity are noted at the start and can still be asked for after `Close`.
class LuaValue final : public ScriptValue {
public:
    LuaValue(LuaRuntime& owner, lua_State* lua, int index)
        : runtime(owner.shared_from_this()),
          identity(lua_topointer(lua, index)),
          luaType(lua_type(lua, index)) {
        // `luaL_ref` pops what it stores, so it is given a copy.
        lua_pushvalue(lua, index);
        reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    // Only queues the reference; the next `CallTop` frees it.
    ~LuaValue() override { runtime->Release(reference); }

    Kind GetKind() const override {
        if (luaType == LUA_TFUNCTION) return Kind::Function;
        return luaType == LUA_TTABLE ? Kind::Table : Kind::Other;
    }
    bool IsAlive() const override { return runtime->IsOpen(); }
    const void* Identity() const override { return identity; }

    Value Call(std::span<const Value> arguments) const override {
        // Once the state is closed, a call does nothing and gives an empty value.
        if (!IsAlive()) return {};
        RequireStack(runtime->Thread());
        Push(*runtime, runtime->Thread());
        return runtime->CallTop(arguments);
    }

    // Splits a table into list and entries. For `{10, 20, nil, 40, x = 1}` the items are 10 and
    // 20, and the entries are 4 with 40 and "x" with 1.
    ValueTable Contents() const override {
        ValueTable table;
        if (!IsAlive() || luaType != LUA_TTABLE) return table;
        lua_State* lua = runtime->Thread();
        RequireStack(lua);
        Push(*runtime, lua);
        // The length of a table with holes may be anything, so the list ends at the first hole.
        int length = 0;
        for (; lua_rawgeti(lua, -1, length + 1), !lua_isnil(lua, -1); ++length) {
            // A nested table is read as a handle or a class, not copied, so a table that contains
            // itself causes no endless recursion.
            table.items.push_back(ReadValue(*runtime, lua, -1));
            lua_pop(lua, 1);
        }
        // The nil that ended the loop above is still on the stack and serves as the first key for
        // `lua_next`.
        for (; lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
            // A key that is no number counts as 0, which lies outside the list, and so becomes an
            // entry. So does 1.5, which the comparison with its truncated value lets through.
            const double key = lua_type(lua, -2) == LUA_TNUMBER ? lua_tonumber(lua, -2) : 0;
            if (key >= 1 && key <= length && key == std::trunc(key)) continue;
            table.entries.emplace_back(ReadValue(*runtime, lua, -2), ReadValue(*runtime, lua, -1));
        }
        lua_pop(lua, 1);
        return table;
    }

    /// In another state than its own it is nil.
    void Push(const LuaRuntime& into, lua_State* lua) const {
        &into == runtime.get() ? lua_rawgeti(lua, LUA_REGISTRYINDEX, reference) : lua_pushnil(lua);
    }

private:
    std::shared_ptr<LuaRuntime> runtime;
    const void* identity;
    int luaType;
    int reference;
};

Value Hold(LuaRuntime& runtime, lua_State* lua, int index) {
    return std::shared_ptr<ScriptValue>(std::make_shared<LuaValue>(runtime, lua, index));
}

// A class table is recognised by looking it up in `classes`, which gives its type; any other table
// finds nil there and is held.
Value ReadTable(LuaRuntime& runtime, lua_State* lua, int index) {
    // Copied before anything else is pushed, while a relative index still fits. The stack is back
    // to its old height when `Hold` uses the index again.
    lua_pushvalue(lua, index);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.classes);
    lua_insert(lua, -2);
    lua_rawget(lua, -2);
    const auto* type = static_cast<const Type*>(lua_touserdata(lua, -1));
    lua_pop(lua, 2);
    return type ? Value(*type) : Hold(runtime, lua, index);
}

void PushObject(LuaRuntime& runtime, lua_State* lua, ObjectId id) {
    const Object* object = Object::Find(id);
    if (!object) return lua_pushnil(lua);

    const int slot = static_cast<int>(id.slot) + 1;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.objects);
    lua_rawgeti(lua, -1, slot);
    // A slot can pass to a new object, so the whole id is compared. If the userdata at the index
    // belongs to an earlier id, a new one takes its place, and scripts that hold the old one keep
    // the old id.
    if (lua_isnil(lua, -1) || DataAt<ObjectData>(lua, -1).id != id) {
        lua_pop(lua, 1);
        PushData(lua, ObjectData{Mark::Object, id, nullptr});
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, -3, slot);
    }
    lua_remove(lua, -2);
    // An object's type changes when it hands its id on to a successor.
    const Type& type = object->GetType();
    // A new userdata has a null type and so gets its metatable here; later pushes set it only
    // after a change of type.
    if (std::exchange(DataAt<ObjectData>(lua, -1).type, &type) != &type)
        SetInstanceMetatable(runtime, lua, type);
}

void PushWideInteger(LuaRuntime& runtime, lua_State* lua, WideInteger integer) {
    // 99999999999999 still goes as a number, 100000000000000 as userdata.
    if (std::abs(integer.Rounded()) < PlainIntegerLimit) return lua_pushnumber(lua, integer.Rounded());

    const std::string digits = integer.Digits();
    // The metatable has no `__eq`, so Lua compares these by identity. Two equal integers are equal
    // in a script because the same digits lead to the same userdata.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.wideIntegers);
    lua_getfield(lua, -1, digits.c_str());
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        PushData(lua, WideData{Mark::Wide, integer});
        lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.wideMetatable);
        lua_setmetatable(lua, -2);
        lua_pushvalue(lua, -1);
        lua_setfield(lua, -3, digits.c_str());
    }
    lua_remove(lua, -2);
}

void PushTable(LuaRuntime& runtime, lua_State* lua, const ValueTable& table) {
    RequireStack(lua);
    lua_createtable(lua, static_cast<int>(table.items.size()), static_cast<int>(table.entries.size()));
    int position = 0;
    for (const Value& item : table.items) {
        PushValue(runtime, lua, item);
        lua_rawseti(lua, -2, ++position);
    }
    for (const auto& [key, item] : table.entries) {
        PushValue(runtime, lua, key);
        PushValue(runtime, lua, item);
        // A key may turn into nil, for instance when its object has been destroyed. Lua raises an
        // error for a nil key, so such an entry is dropped.
        lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_rawset(lua, -3);
    }
}

// 128 bits hold the signed and the unsigned 64-bit range alike, so operands of both sorts can be
// added and compared by value.
__int128 Exact(const Value& value) {
    const auto* wide = value.If<WideInteger>();
    if (wide && !wide->isSigned) return wide->bits;
    return FromValue<int64_t>(value);
}

// Keeps the low 64 bits and marks the result signed only when it is negative: 3 - 5 gives a signed
// -2, while the largest unsigned value plus 1 wraps to 0.
Value Wrapped(__int128 exact) {
    return WideInteger{static_cast<uint64_t>(exact), exact < 0};
}

// Makes a Lua metamethod of an operation on two values. In arithmetic and joining, one operand may
// be a plain number, since Lua calls the metamethod if either side has it.
template <Value (*Operation)(const Value&, const Value&)>
int WideOperator(lua_State* lua) {
    LuaRuntime& runtime = LuaRuntime::Of(lua);
    return AtBorder(
        runtime, lua, [] { return "64-bit integer"; },
        [&] {
            PushValue(runtime, lua, Operation(ReadValue(runtime, lua, 1), ReadValue(runtime, lua, 2)));
            return 1;
        });
}

// `__tostring` gets one operand; the second is read as an empty value and ignored.
Value WideText(const Value& a, const Value&) {
    return FromValue<std::string>(a);
}
Value WideJoin(const Value& a, const Value& b) {
    return FromValue<std::string>(a) + FromValue<std::string>(b);
}
Value WideSum(const Value& a, const Value& b) {
    return Wrapped(Exact(a) + Exact(b));
}
Value WideDifference(const Value& a, const Value& b) {
    return Wrapped(Exact(a) - Exact(b));
}
Value WideLess(const Value& a, const Value& b) {
    return Exact(a) < Exact(b);
}
Value WideLessOrEqual(const Value& a, const Value& b) {
    return Exact(a) <= Exact(b);
}

// Only the values are weak: an entry goes once nothing else refers to its userdata.
int NewWeakTable(lua_State* lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

}  // namespace

void PrepareValues(LuaRuntime& runtime) {
    lua_State* lua = runtime.Thread();
    runtime.objects = NewWeakTable(lua);
    runtime.wideIntegers = NewWeakTable(lua);

    // Lua turns `a > b` into `b < a` and `a >= b` into `b <= a`, so these two comparisons are
    // enough.
    constexpr luaL_Reg operators[] = {
        {"__tostring", &WideOperator<WideText>}, {"__concat", &WideOperator<WideJoin>},
        {"__add", &WideOperator<WideSum>},       {"__sub", &WideOperator<WideDifference>},
        {"__lt", &WideOperator<WideLess>},       {"__le", &WideOperator<WideLessOrEqual>}};
    lua_newtable(lua);
    for (const auto& [name, function] : operators) {
        runtime.PushClosure(lua, function);
        lua_setfield(lua, -2, name);
    }
    runtime.wideMetatable = luaL_ref(lua, LUA_REGISTRYINDEX);
}

Value ReadUserdata(LuaRuntime& runtime, lua_State* lua, int index) {
    const Mark* mark = MarkAt(lua, index);
    // A userdata of another library, or a box already freed, is held as an opaque handle.
    switch (mark ? *mark : Mark::Freed) {
        case Mark::Object: return reinterpret_cast<const ObjectData*>(mark)->id;
        case Mark::Boxed: return DataAt<BoxedData>(lua, index).boxed;
        case Mark::Wide: return DataAt<WideData>(lua, index).integer;
        default: return Hold(runtime, lua, index);
    }
}

Value ReadValue(LuaRuntime& runtime, lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return TextAt(lua, index);
        case LUA_TUSERDATA: return ReadUserdata(runtime, lua, index);
        case LUA_TTABLE: return ReadTable(runtime, lua, index);
        default: return Hold(runtime, lua, index);
    }
}

// Leaves exactly one value on the stack in every case, which callers count on; what has no form in
// Lua becomes nil.
void PushValue(LuaRuntime& runtime, lua_State* lua, const Value& value) {
    if (const double* number = value.If<double>()) return lua_pushnumber(lua, *number);
    if (const bool* flag = value.If<bool>()) return lua_pushboolean(lua, *flag);
    if (const auto* text = value.If<std::string>()) return PushText(lua, *text);
    if (const auto* id = value.If<ObjectId>()) return PushObject(runtime, lua, *id);
    if (const auto* integer = value.If<WideInteger>()) return PushWideInteger(runtime, lua, *integer);
    if (const auto* type = value.If<const Type*>()) return PushClass(runtime, lua, **type);
    if (const auto* table = value.If<std::shared_ptr<const ValueTable>>())
        return PushTable(runtime, lua, **table);
    if (const auto* boxed = value.If<Boxed>()) {
        // Each push makes a new userdata with its own `Boxed`, unlike objects and wide integers,
        // which are shared.
        PushData(lua, BoxedData{Mark::Boxed, *boxed});
        return SetInstanceMetatable(runtime, lua, *boxed->type);
    }
    const auto* held = value.If<std::shared_ptr<ScriptValue>>();
    const auto* own = held ? dynamic_cast<const LuaValue*>(held->get()) : nullptr;
    own ? own->Push(runtime, lua) : lua_pushnil(lua);
}

Object* LiveObjectAt(lua_State* lua, int index) {
    // The address first: it is null for all but userdata, and `lua_objlen` would turn a number into text.
    // A light userdata has a length of 0.
    const auto* data = static_cast<const ObjectData*>(lua_touserdata(lua, index));
    if (!data || lua_objlen(lua, index) < sizeof(WideData) || data->mark != Mark::Object) return nullptr;
    return Object::Find(data->id);
}

// Appends to `held`. An id may belong to an object already destroyed, as an entry lasts as long as
// its userdata.
void ListHeldObjects(LuaRuntime& runtime, std::vector<ObjectId>& held) {
    lua_State* lua = runtime.Thread();
    RequireStack(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, runtime.objects);
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) held.push_back(DataAt<ObjectData>(lua, -1).id);
    lua_pop(lua, 1);
}

int FreeBoxed(lua_State* lua) {
    const Mark* mark = lua_type(lua, 1) == LUA_TUSERDATA ? MarkAt(lua, 1) : nullptr;
    if (!mark || *mark != Mark::Boxed) return 0;
    // A collection may start on any coroutine, so scripts called by the destructor have to run on
    // this one.
    const LuaRuntime::Entered entered(LuaRuntime::Of(lua), lua);
    auto& data = DataAt<BoxedData>(lua, 1);
    // Marked before the destructor runs, so that a second call, or a read in the meantime, no
    // longer takes it for a box.
    data.mark = Mark::Freed;
    std::destroy_at(&data.boxed);
    return 0;
}

// Keeps zero bytes within the text, and gives an empty string for what is neither string nor
// number. A number is turned into text in its place on the stack, which would confuse `lua_next`
// if it were a key; `ReadValue` therefore comes here for strings alone.
std::string TextAt(lua_State* lua, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string(text, length) : std::string();
}

void PushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

// Asks for `LUA_MINSTACK` slots on top of the given number, as room for the helpers' own temporary
// values.
void RequireStack(lua_State* lua, int values) {
    if (!lua_checkstack(lua, values + LUA_MINSTACK)) throw Error("the script stack is full");
}

}  // namespace engine
