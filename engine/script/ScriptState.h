#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/ScriptFunction.h"

struct lua_State;

namespace engine {

class LuaRuntime;

/// One LuaJIT state with the standard libraries, whose `print` writes a log line. Everything that runs
/// script code is a protected call and throws `ScriptError`. When the state ends, every handle to one of its
/// functions turns inert. Main thread only.
class ScriptState {
public:
    /// Gives the bytes of a script file, such as "ui/login" for `require "ui.login"`, or none.
    using Loader = std::function<std::optional<std::string>(const std::string& fileName)>;

    ScriptState();
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;
    /// May be reached from inside one of the state's own calls, which then finishes first.
    ~ScriptState();

    /// Makes a global for each type that is registered by now.
    void BindTypes();

    /// The only source of `require`, `dofile`, `loadfile` and `RunFile`, besides `package.preload`.
    void SetLoader(Loader loader);

    /// Runs source or byte code under the chunk name "@name" and gives its first result.
    Value RunChunk(std::string_view bytes, std::string_view name);
    Value RunFile(const std::string& fileName);

    /// The value under a global name with or without dots; none when any step is missing.
    Value Lookup(std::string_view dottedName);
    /// Inert when there is no such function.
    ScriptFunction FindFunction(std::string_view dottedName);
    void SetGlobal(std::string_view dottedName, const Value& value);

    /// One small step of garbage collection, and a full pass.
    void CollectStep();
    void CollectAll();
    size_t BytesInUse() const;
    /// Of every state that lives.
    static size_t BytesInUseOfAll();

    /// For opening C modules.
    lua_State* Raw() const;

private:
    std::shared_ptr<LuaRuntime> runtime;
};

}  // namespace engine
