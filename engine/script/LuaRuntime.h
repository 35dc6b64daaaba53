#pragma once

#include <memory>
#include <string>
#include <vector>

#include <lua.hpp>

#include "engine/script/ScriptState.h"

namespace engine {

/// The inside of a `ScriptState`, shared with the handles that may outlive it.
class LuaRuntime : public std::enable_shared_from_this<LuaRuntime> {
public:
    LuaRuntime();

    /// Makes `lua` the thread on which calls back into the scripts run, while a script calls C++.
    class Entered {
    public:
        Entered(LuaRuntime& runtime, lua_State* lua)
            : runtime(runtime), former(std::exchange(runtime.thread, lua)) {}
        ~Entered() { runtime.thread = former; }

    private:
        LuaRuntime& runtime;
        lua_State* former;
    };

    /// Pushes a C closure whose first upvalue is this runtime; `Of` reads it back.
    void PushClosure(lua_State* lua, lua_CFunction function);
    static LuaRuntime& Of(lua_State* lua) {
        return *static_cast<LuaRuntime*>(lua_touserdata(lua, lua_upvalueindex(1)));
    }

    lua_State* Thread() const { return thread; }
    bool IsOpen() const { return open; }
    /// Frees the state, once no call is running in it.
    void Close();

    /// Calls the function on top of the stack, pops it, and gives its first result.
    Value CallTop(std::span<const Value> arguments);

    /// Drops a registry reference at the next call. Safe at any time, in a finaliser too.
    void Release(int reference);

    ScriptState::Loader loader;

    // Registry references to the tables of the binding.
    int objects = LUA_NOREF;       ///< Slot to userdata, weak, so that an object is always the same value.
    int wideIntegers = LUA_NOREF;  ///< Digits to userdata, weak, likewise.
    int classes = LUA_NOREF;       ///< Class table to type, and type to class table.
    int metatables = LUA_NOREF;    ///< Type to the metatable of its instances.
    int wideMetatable = LUA_NOREF;
    int makeAccessors = LUA_NOREF;
    int numberGuard = LUA_NOREF;
    int equality = LUA_NOREF;

private:
    static int RecordTraceback(lua_State* lua);

    lua_State* main;
    lua_State* thread;
    bool open = true;
    int depth = 0;
    int messageHandler = LUA_NOREF;
    std::string traceback;
    std::vector<int> released;
};

/// Runs the body of a C function, which gives its number of results, and turns what it throws into an
/// error of the calling script. `describe` names the member, and is only called then.
template <class Describe, class Body>
int AtBorder(LuaRuntime& runtime, lua_State* lua, Describe&& describe, Body&& body) {
    try {
        const LuaRuntime::Entered entered(runtime, lua);
        return body();
    } catch (const std::exception& exception) {
        const std::string message = std::string(describe()) + ": " + exception.what();
        luaL_where(lua, 1);
        lua_pushlstring(lua, message.data(), message.size());
    }
    lua_concat(lua, 2);
    return lua_error(lua);
}

}  // namespace engine
