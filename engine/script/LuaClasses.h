#pragma once

#include "engine/script/LuaRuntime.h"

/// Type descriptions as Lua tables and metatables, each made once for a state when it is first needed.
namespace engine {

void PrepareClasses(LuaRuntime& runtime);

/// Pushes the table with the type's constants, static members and methods.
void PushClass(LuaRuntime& runtime, lua_State* lua, const Type& type);

/// Makes the userdata on top of the stack an instance of the type.
void SetInstanceMetatable(LuaRuntime& runtime, lua_State* lua, const Type& type);

}  // namespace engine
