/*
 * Owns the life of one Lua state: building it, running chunks in it, reaching its globals and
 * measuring its memory. The constructor runs the prelude once with two C functions as its
 * arguments and keeps the loading function it returns in the registry, where `RunFile` finds it.
 * Code that may raise a Lua error goes to the top of the stack and through `CallTop`. The living
 * states are listed together, so that their memory can be summed.
 */
#include "engine/script/ScriptState.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/HeldAssets.h"
#include "engine/script/LuaClasses.h"
#include "engine/script/LuaValues.h"

namespace engine {
namespace {

// Holds plain pointers without owning them. The constructor adds its state and the destructor
// takes it out, so no pointer here outlives its object.
struct LivingStates {
    std::vector<const ScriptState*> all;
};

// Replaces what would read the disk, so that a script comes from the loader or not at all.
constexpr std::string_view Prelude = R"(
local read, log = ...
local concat, loadstring, select, tostring = table.concat, loadstring, select, tostring

function print(...)
    local parts = {}
    for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
    log(concat(parts, "\t"))
end

function loadfile(name)
    local bytes = read(name)
    if not bytes then return nil, "cannot open " .. tostring(name) end
    return loadstring(bytes, "@" .. name)
end

function dofile(name)
    local chunk, problem = loadfile(name)
    if not chunk then error(problem, 0) end
    return chunk()
end

package.loaders = {package.loaders[1], function(module)
    local name = module:gsub("%.", "/")
    local bytes = read(name)
    if not bytes then return "\n\tno script '" .. name .. "'" end
    local chunk, problem = loadstring(bytes, "@" .. name .. ".lua")
    return chunk or error(problem, 0)
end}

return dofile
)";

constexpr const char* RunFileKey = "engine.dofile";

int ReadScript(lua_State* lua) {
    LuaRuntime& runtime = LuaRuntime::Of(lua);
    return AtBorder(
        runtime, lua, [] { return "reading a script"; },
        [&] {
            // Having no loader gives the same empty result as a loader that lacks the script, and
            // the prelude turns both into its own "cannot open" or "no script" message.
            const auto bytes = runtime.loader ? runtime.loader(TextAt(lua, 1)) : std::nullopt;
            PushValue(runtime, lua, ToValue(bytes));
            return 1;
        });
}

int WriteLogLine(lua_State* lua) {
    return AtBorder(
        LuaRuntime::Of(lua), lua, [] { return "print"; },
        [&] {
            Log::Info(TextAt(lua, 1));
            return 0;
        });
}

void Load(lua_State* lua, std::string_view bytes, const std::string& chunkName) {
    RequireStack(lua);
    if (luaL_loadbuffer(lua, bytes.data(), bytes.size(), chunkName.c_str()) == 0) return;
    // The text is copied before the pop, since Lua may free the message once it has left the
    // stack. Popping it before the throw leaves the stack as it was found.
    const std::string problem = TextAt(lua, -1);
    lua_pop(lua, 1);
    throw ScriptError(problem, "");
}

/// Takes a global name's steps as its arguments. It runs protected, since a step may have a metatable.
int FollowName(lua_State* lua) {
    const int steps = lua_gettop(lua);
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    for (int step = 1; step <= steps; ++step) {
        // The check comes before each step, not after the last one. For "ui.login" the globals and
        // `ui` must be tables, but `login` may be anything. Returning no result makes a missing
        // step look the same as nil.
        if (!lua_istable(lua, -1)) return 0;
        lua_pushvalue(lua, step);
        // Globals are read raw, so that a guard against undeclared names does not turn a miss into an error.
        step == 1 ? lua_rawget(lua, -2) : lua_gettable(lua, -2);
    }
    // The tables passed on the way are still on the stack below. Only the top value, the last one
    // found, is handed back.
    return 1;
}

/// Runs protected, since a script's finaliser may fail.
template <int Extent>
int Collect(lua_State* lua) {
    lua_gc(lua, Extent, 0);
    return 0;
}

}  // namespace

ScriptState::ScriptState() : runtime(std::make_shared<LuaRuntime>()) {
    PrepareValues(*runtime);
    PrepareClasses(*runtime);

    lua_State* lua = Raw();
    Load(lua, Prelude, "=prelude");
    // The order of the two pushes matters: the chunk lies below them, and its first line takes
    // them as `read` and `log`. The call leaves one result, the prelude's `dofile`. A script that
    // later assigns another global `dofile` therefore does not change what `RunFile` runs.
    runtime->PushClosure(lua, &ReadScript);
    runtime->PushClosure(lua, &WriteLogLine);
    lua_call(lua, 2, 1);
    lua_setfield(lua, LUA_REGISTRYINDEX, RunFileKey);

    ListingHeldAssets().Connect([this](std::vector<ObjectId>* held) { ListHeldObjects(*runtime, *held); },
                                this);
    // Comes last because the destructor does not run for a constructor that throws, and a failure
    // in the prelude would otherwise leave a dangling pointer in the list.
    Immortal<LivingStates>().all.push_back(this);
}

ScriptState::~ScriptState() {
    // Both links to this object are cut before the runtime closes, so neither the memory sum nor
    // the listing of held assets can reach a closed state. The close is explicit because the
    // runtime is shared and may have other owners.
    std::erase(Immortal<LivingStates>().all, this);
    ListingHeldAssets().Disconnect(this);
    runtime->Close();
}

void ScriptState::BindTypes() {
    for (const Type* type : Type::All()) {
        if (!type->scriptName.empty()) SetGlobal(type->scriptName, *type);
    }
}

void ScriptState::SetLoader(Loader loader) {
    runtime->loader = std::move(loader);
}

Value ScriptState::RunChunk(std::string_view bytes, std::string_view name) {
    // A syntax error is thrown here, before any of the chunk has run. The "@" tells Lua that the
    // rest of the name is a file name, which it then shows in messages.
    Load(Raw(), bytes, "@" + std::string(name));
    return runtime->CallTop({});
}

Value ScriptState::RunFile(const std::string& fileName) {
    const Value arguments[] = {fileName};
    lua_getfield(Raw(), LUA_REGISTRYINDEX, RunFileKey);
    return runtime->CallTop(arguments);
}

Value ScriptState::Lookup(std::string_view dottedName) {
    const std::vector<std::string> steps = Split(dottedName, '.');
    // Each step becomes one argument of `FollowName`, so "ui.login" is a call with "ui" and
    // "login".
    lua_pushcfunction(Raw(), &FollowName);
    return runtime->CallTop(std::vector<Value>(steps.begin(), steps.end()));
}

ScriptFunction ScriptState::FindFunction(std::string_view dottedName) {
    const Value found = Lookup(dottedName);
    // Only an exact fit counts, so a value of another kind under that name gives an inert
    // function, just as a missing one does.
    const bool isFunction = Convert<ScriptFunction>::shape.FitOf(found) == ValueShape::Fit::Exact;
    return isFunction ? ScriptFunction(found) : ScriptFunction();
}

void ScriptState::SetGlobal(std::string_view dottedName, const Value& value) {
    lua_State* lua = Raw();
    RequireStack(lua);
    const std::vector<std::string> steps = Split(dottedName, '.');
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    // Walks all steps but the last and keeps only the current table on the stack. A step that is
    // missing or holds something other than a table is replaced by a new table. Access is raw, so
    // metatables on the way are not consulted.
    for (const std::string& step : std::span(steps).first(steps.size() - 1)) {
        PushText(lua, step);
        lua_rawget(lua, -2);
        if (!lua_istable(lua, -1)) {
            lua_pop(lua, 1);
            lua_newtable(lua);
            PushText(lua, step);
            lua_pushvalue(lua, -2);
            // The stack is now parent, new table, key, new table. This stores the new table in the
            // parent, at -4, and leaves one copy on top for the next step.
            lua_rawset(lua, -4);
        }
        lua_remove(lua, -2);
    }
    PushText(lua, steps.back());
    PushValue(*runtime, lua, value);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void ScriptState::CollectStep() {
    lua_pushcfunction(Raw(), &Collect<LUA_GCSTEP>);
    runtime->CallTop({});
}

void ScriptState::CollectAll() {
    lua_pushcfunction(Raw(), &Collect<LUA_GCCOLLECT>);
    runtime->CallTop({});
}

size_t ScriptState::BytesInUse() const {
    // Lua gives whole kilobytes and the remaining bytes separately: 3 and 512 make 3584.
    return static_cast<size_t>(lua_gc(Raw(), LUA_GCCOUNT, 0)) * 1024 + lua_gc(Raw(), LUA_GCCOUNTB, 0);
}

size_t ScriptState::BytesInUseOfAll() {
    size_t bytes = 0;
    for (const ScriptState* state : Immortal<LivingStates>().all) {
        // A runtime may have no thread to ask, and `lua_gc` needs a real one.
        if (state->Raw()) bytes += state->BytesInUse();
    }
    return bytes;
}

lua_State* ScriptState::Raw() const {
    return runtime->Thread();
}

}  // namespace engine
