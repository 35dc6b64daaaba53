#include "client/core/script/LuaClient.h"

#include "client/core/script/LuaLooper.h"
#include "client/core/script/LuaManager.h"
#include "client/core/settings/LuaConst.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/script/BaseScript.h"
#include "engine/script/CModules.h"

namespace lumora {

using engine::ScriptFunction;

ScriptFunction LuaClient::GetFunction(std::string_view name) {
    engine::ScriptState* state = GetMainState();
    if (!state) return {};
    ScriptFunction function = state->FindFunction(name);
    if (!function) engine::Log::Info("the scripts have no function \"{}\"", name);
    return function;
}

void LuaClient::PreInit() {
    Destroy();
    luaState = std::make_unique<engine::ScriptState>();
    InitLoader();
    OpenLibs();
    Bind();
}

void LuaClient::InitLoader() {
    State().SetLoader(&LuaManager::ReadFile);
}

void LuaClient::OpenLibs() {
    engine::OpenStructAndLpeg(State());
    if (LuaConst::openLuaSocket) engine::OpenLuaSocket(State());
    engine::OpenCJson(State());
}

void LuaClient::Bind() {
    State().BindTypes();
}

void LuaClient::LoadLuaBuffer(std::string_view bytes, std::string_view chunkName) {
    State().RunChunk(bytes, chunkName);
}

void LuaClient::Init() {
    LoadLuaFiles();
    sceneLoaded = engine::Scenes::Loaded().Subscribe(
        [this](const engine::SceneInfo& scene, engine::SceneMode) { levelLoaded(scene.buildIndex); });
    isInit = true;
}

void LuaClient::LoadLuaFiles() {
    OnLoadFinished();
}

void LuaClient::OnLoadFinished() {
    State().RunFile(engine::BaseScriptName);
    StartMain();
    StartLooper();
}

void LuaClient::StartMain() {
    State().RunFile("Main.lua");
    levelLoaded = GetFunction("OnLevelWasLoaded");
    maddEventListener = GetFunction("AddEventListener");
    mdispatchEvent = GetFunction("DispatchEvent");
    applicationPause = GetFunction("OnApplicationPause");
    applicationQuit = GetFunction("OnApplicationQuit");
    CallMain();
}

void LuaClient::CallMain() {
    GetFunction("Main")();
}

void LuaClient::StartLooper() {
    LuaLooper::Instance().Start(State());
    loop = &LuaLooper::Instance();
}

void LuaClient::Update() {
    if (loop) loop->Update();
}

void LuaClient::LateUpdate() {
    if (loop) loop->LateUpdate();
    LuaManager::Update();
}

void LuaClient::FixedUpdate() {
    if (loop) loop->FixedUpdate();
}

void LuaClient::OnApplicationPause(bool paused) {
    applicationPause(paused);
}

void LuaClient::DispatchEvent(int id, const std::string& text) {
    mdispatchEvent(id, text);
}

void LuaClient::Destroy() {
    engine::Guarded([&] { applicationQuit(); });
    Release();
}

void LuaClient::Release() {
    if (loop) std::exchange(loop, nullptr)->Destroy();
    sceneLoaded.Reset();
    luaState.reset();
}

engine::ScriptState& LuaClient::State() const {
    if (!luaState) throw engine::Error("there is no Lua state");
    return *luaState;
}

}  // namespace lumora
