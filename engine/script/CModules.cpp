/*
 * Makes C libraries known to the scripts through the registry tables behind `package.loaded` and
 * `package.preload`. A module in the first has already run its opener; one in the second runs it
 * when a script first requires it.
 */
#include "engine/script/CModules.h"

#include <lua.hpp>

#include "engine/script/ScriptState.h"
#include "engine/script/StructModule.h"

extern "C" {
int luaopen_lpeg(lua_State* lua);
int luaopen_socket_core(lua_State* lua);
int luaopen_mime_core(lua_State* lua);
int luaopen_cjson(lua_State* lua);
int luaopen_cjson_safe(lua_State* lua);
}

namespace engine {
namespace {

/// Pops the top of the stack into a table of the registry.
void StoreIn(lua_State* lua, const char* table, const char* name) {
    lua_getfield(lua, LUA_REGISTRYINDEX, table);
    // The table moves below the value, as `lua_setfield` takes the value from the top. The last
    // pop then leaves the stack one lower than on entry.
    lua_insert(lua, -2);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

void Open(ScriptState& state, const char* name, lua_CFunction opener) {
    lua_pushcfunction(state.Raw(), opener);
    lua_call(state.Raw(), 0, 1);
    StoreIn(state.Raw(), "_LOADED", name);
}

void OpenAsGlobal(ScriptState& state, const char* name, lua_CFunction opener) {
    Open(state, name, opener);
    // Reads back what `Open` has just stored, so the global and `require` give the same table.
    state.SetGlobal(name, state.Lookup(std::string("package.loaded.") + name));
}

void Preload(ScriptState& state, const char* name, lua_CFunction opener) {
    // The opener is stored here without being called.
    lua_pushcfunction(state.Raw(), opener);
    StoreIn(state.Raw(), "_PRELOAD", name);
}

}  // namespace

void OpenStructAndLpeg(ScriptState& state) {
    OpenAsGlobal(state, "struct", OpenStruct);
    OpenAsGlobal(state, "lpeg", luaopen_lpeg);
}

void OpenLuaSocket(ScriptState& state) {
    Preload(state, "socket.core", luaopen_socket_core);
    Preload(state, "mime.core", luaopen_mime_core);
}

void OpenCJson(ScriptState& state) {
    Open(state, "cjson", luaopen_cjson);
    Open(state, "cjson.safe", luaopen_cjson_safe);
}

}  // namespace engine
