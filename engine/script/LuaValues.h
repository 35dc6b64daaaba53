#pragma once

#include "engine/script/LuaRuntime.h"

/// Values on their way to and from the Lua stack.
namespace engine {

/// Makes the tables that the functions below need.
void PrepareValues(LuaRuntime& runtime);

Value ReadValue(LuaRuntime& runtime, lua_State* lua, int index);
/// The same, for a value that is known to be a full userdata.
Value ReadUserdata(LuaRuntime& runtime, lua_State* lua, int index);
void PushValue(LuaRuntime& runtime, lua_State* lua, const Value& value);
/// The object for which the value stands, when it is one and alive; otherwise null. Quicker than reading it.
Object* LiveObjectAt(lua_State* lua, int index);

/// Adds the objects that the scripts hold, or have dropped since the last collection.
void ListHeldObjects(LuaRuntime& runtime, std::vector<ObjectId>& held);

/// The `__gc` of a boxed instance.
int FreeBoxed(lua_State* lua);

/// A string or number as text; empty for anything else.
std::string TextAt(lua_State* lua, int index);
void PushText(lua_State* lua, std::string_view text);
/// Makes room for that many values and some work, or throws.
void RequireStack(lua_State* lua, int values = 0);

}  // namespace engine
