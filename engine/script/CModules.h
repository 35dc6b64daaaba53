#pragma once

namespace engine {

class ScriptState;

/// Opens "struct" and "lpeg", as loaded modules and as globals.
void OpenStructAndLpeg(ScriptState& state);

/// Lets the scripts require "socket.core" and "mime.core".
void OpenLuaSocket(ScriptState& state);

/// Opens "cjson" and "cjson.safe" as loaded modules.
void OpenCJson(ScriptState& state);

}  // namespace engine
