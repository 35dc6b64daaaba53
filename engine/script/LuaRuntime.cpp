/*
 * Owns the Lua state and runs the calls from C++ into it. `CallTop` counts the nesting, frees the
 * references queued by `Release` and runs the function with `RecordTraceback` as message handler,
 * whose trace ends up in the `ScriptError`. `Close` during a call only marks the state closed; the
 * outermost frame frees it on its way out.
 */
#include "engine/script/LuaRuntime.h"

#include "engine/base/Error.h"
#include "engine/script/LuaValues.h"

namespace engine {
namespace {

/// LuaJIT does not limit how often scripts and C++ call each other, and each round takes machine stack.
constexpr int MaxCallDepth = 100;

}  // namespace

LuaRuntime::LuaRuntime() : main(luaL_newstate()), thread(main) {
    if (!main) throw Error("there is no memory for a script state");
    luaL_openlibs(main);
    PushClosure(main, &RecordTraceback);
    messageHandler = luaL_ref(main, LUA_REGISTRYINDEX);
}

void LuaRuntime::PushClosure(lua_State* lua, lua_CFunction function) {
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, function, 1);
}

void LuaRuntime::Close() {
    // Cleared before `lua_close`, so that handles dropped by finalisers during it queue nothing.
    open = false;
    if (depth > 0 || !main) return;
    lua_close(std::exchange(main, nullptr));
    thread = nullptr;
    loader = nullptr;
}

int LuaRuntime::RecordTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, nullptr, 1);
    Of(lua).traceback = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    // Here index 1 is the error value. One that is no string is replaced by what its `__tostring`
    // gives, or by a description of its type.
    if (!lua_isstring(lua, 1) && !luaL_callmeta(lua, 1, "__tostring")) {
        lua_pushfstring(lua, "an error with a %s value", luaL_typename(lua, 1));
    }
    return 1;
}

Value LuaRuntime::CallTop(std::span<const Value> arguments) {
    struct Frame {
        std::shared_ptr<LuaRuntime> runtime;
        lua_State* lua;
        int base;

        ~Frame() {
            lua_settop(lua, base);
            if (--runtime->depth == 0 && !runtime->open) runtime->Close();
        }
    };
    lua_State* lua = thread;
    // The base leaves out the function itself: with the function at index 3 it is 2, and the
    // handler goes in at 3, which is `base + 1`. The frame exists before `depth` is raised, so its
    // destructor balances the count even when the next line throws.
    const Frame frame{shared_from_this(), lua, lua_gettop(lua) - 1};
    if (++depth > MaxCallDepth) throw Error("scripts and the engine call each other too deeply");
    RequireStack(lua, static_cast<int>(arguments.size()));
    for (; !released.empty(); released.pop_back()) luaL_unref(lua, LUA_REGISTRYINDEX, released.back());

    lua_rawgeti(lua, LUA_REGISTRYINDEX, messageHandler);
    lua_insert(lua, -2);
    for (const Value& argument : arguments) PushValue(*this, lua, argument);
    if (lua_pcall(lua, static_cast<int>(arguments.size()), 1, frame.base + 1) != 0) {
        throw ScriptError(TextAt(lua, -1), std::exchange(traceback, {}));
    }
    return ReadValue(*this, lua, -1);
}

void LuaRuntime::Release(int reference) {
    if (open) released.push_back(reference);
}

}  // namespace engine
