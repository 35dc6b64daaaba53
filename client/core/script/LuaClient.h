#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/core/settings/Singleton.h"
#include "engine/base/Signal.h"
#include "engine/script/ScriptState.h"

namespace lumora {

class LuaLooper;

/// The host of the client's one Lua state, whose scripts all come from `LuaManager`. It goes from `PreInit`
/// through `Init` and the frames to `Destroy`, and after a restart the same way again. An error in a script
/// is thrown as `ScriptError`. Main thread only.
class LuaClient : public Singleton<LuaClient> {
public:
    /// Null before `PreInit` and after `Destroy`.
    static engine::ScriptState* GetMainState() { return Instance().luaState.get(); }

    /// The scripts' function of a global name, which may have dots: `GetFunction("Ui.Open")("bag")`. The
    /// handle is inert when there is no state, and when there is no such function, which is logged.
    static engine::ScriptFunction GetFunction(std::string_view name);

    /// Makes the state, with its C modules and a global for each type that is registered by now.
    void PreInit();

    /// Runs a chunk at once.
    void LoadLuaBuffer(std::string_view bytes, std::string_view chunkName);

    /// Runs the base script, "Main.lua" and its `Main`, starts the beats and from then on reports loaded
    /// scenes.
    void Init();
    bool IsInit() const { return isInit; }

    /// The steps of a frame. The beats are silent until `Init` has succeeded.
    void Update();
    void LateUpdate();
    void FixedUpdate();

    /// These call the scripts' globals of the same names, when "Main.lua" has defined them.
    void OnApplicationPause(bool paused);
    void DispatchEvent(int id, const std::string& text);

    /// Where the scripts stand, for an error report. A script error brings its own traceback, so this is
    /// empty.
    virtual std::string CallTraceError() { return {}; }

    /// Calls the scripts' "OnApplicationQuit", whose error is only logged, and ends the state.
    void Destroy();

    /// Ends the state without a word to the scripts, for a process that quits before they were ready.
    void Release();

protected:
    // The steps of the start, for a game that hosts its scripts differently.
    virtual void InitLoader();
    virtual void OpenLibs();
    virtual void Bind();
    virtual void LoadLuaFiles();
    virtual void OnLoadFinished();
    virtual void StartMain();
    virtual void CallMain();

private:
    engine::ScriptState& State() const;
    void StartLooper();

    std::unique_ptr<engine::ScriptState> luaState;
    LuaLooper* loop = nullptr;
    engine::ScriptFunction levelLoaded;
    engine::ScriptFunction applicationPause;
    engine::ScriptFunction applicationQuit;
    engine::ScriptFunction mdispatchEvent;
    engine::ScriptFunction maddEventListener;  ///< Held for the scripts' sake; the host never calls it.
    engine::Subscription sceneLoaded;
    bool isInit = false;
};

}  // namespace lumora
