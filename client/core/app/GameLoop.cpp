/*
 * Runs the client core from start to shutdown. `Initialize` connects the socket object and the
 * log, prepares the scripts, runs their bundle list, starts them and, one frame later, sets
 * `inited`, which lets `Client_Main` forward the frame steps. Those steps pass on to `LuaClient`,
 * after the socket's messages in `MainLoop`. Logged errors travel the other way, through
 * `getLuaErrorLog` to the scripts. A restart calls `UnInitialize` and later `Initialize` again on
 * the same object, so members keep their values in between.
 */
#include "client/core/app/GameLoop.h"

#include "client/core/app/Client_Main.h"
#include "client/core/events/EventManager.h"
#include "client/core/i18n/Lang.h"
#include "client/core/net/GameSocketClient.h"
#include "client/core/script/LuaClient.h"
#include "client/core/settings/LuaConst.h"
#include "client/core/util/DebugLog.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "client/resources/update/UpdatePanel.h"
#include "engine/assets/BundleRequests.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Text.h"
#include "engine/scene/FrameLoop.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* BundleListName = "LuaAssetBundles";
constexpr int LoadingText = 1;
/// What the scripts' "DispatchEvent" gets an error under. It is no id of the event table.
constexpr int ErrorLogId = -2;

}  // namespace

Routine GameLoop::Initialize(Ref<Client_Main> clientMain) {
    m_clientMain = clientMain;
    EventManager& events = EventManager::Instance();
    events.Initialize();
    socket = GameSocketClient::GetInstance();
    // A quit before the loop is ready skips the shutdown, and the scripts may have connected by then.
    exitHook = FrameLoop::ShuttingDown().Subscribe([this] {
        socket->Closed();
        LuaClient::Instance().Release();
    });
    // Hooked before the scripts are prepared, so that errors from here on are relayed.
    logHook = Log::Logged().Subscribe([this](const LogEntry& entry) { getLuaErrorLog(entry); });
    LuaClient::Instance().PreInit();
    // The list has to run before `Init` starts the scripts. When bundles are simulated there is
    // none to load.
    if (!AssetBundleManager::SimulateAssetBundleInEditor) co_await LoadLuaAssetBundleManifestCoroutine();

    LuaClient::Instance().Init();
    // Adding the same function again at a restart leaves one entry, since the table drops an equal
    // listener first.
    events.AddEventListener(EventName::LoadLoginViewComplete, &DestroyView);
    // The scripts do their first real work here, and a fault in it must not leave them without frames.
    Guarded([&] { events.DispatchEvent(EventName::LoginStart); });
    co_await NextFrame();
    inited = true;
}

// A failure here is logged and not thrown, so `Initialize` goes on to start the scripts without
// the list.
Routine GameLoop::LoadLuaAssetBundleManifestCoroutine() {
    const std::string assetName = ToLower(BundleListName);
    const std::string bundleName = assetName + LuaConst::abExt;
    bool isDownloaded = false;
    const std::string path = AssetBundleManager::GetAssetFullPath(bundleName, isDownloaded);
    const auto request = AssetBundleManager::LoadFileAsyncInternal(bundleName, path, isDownloaded);
    co_await request;

    const Ref<Bundle> bundle = request ? request->Result() : nullptr;
    if (!bundle) {
        Log::Error("{} is null", bundleName);
    } else if (const auto list = bundle->Load<TextAsset>(assetName)) {
        // The chunk reads the asset's bytes in place, so the bundle is unloaded only afterwards.
        // Its own name keeps the capitals, while the bundle and the asset are looked up in lower
        // case.
        Guarded([&] { LoadLuaAssetBundleManifest(list->Bytes(), BundleListName); });
        // Tested again because the chunk has run in between and the reference may have died.
        if (bundle) bundle->Unload(true);
    } else {
        Log::Error("load luaassetbundles error");
    }
}

void GameLoop::LoadLuaAssetBundleManifest(std::string_view bytes, std::string_view chunkName) {
    LuaClient::Instance().LoadLuaBuffer(bytes, chunkName);
}

void GameLoop::UnInitialize() {
    AssetBundleManager::UnInitialize();
    LuaClient::Instance().Destroy();
    // Null if the shutdown comes before `Initialize` has run. `MainLoop` needs no such test, as it
    // is called only once `inited` is set.
    if (socket) socket->Closed();
    DebugLog::enabled = false;
    logHook.Reset();
}

void GameLoop::MainLoop() {
    socket->updateMSG();
    LuaClient::Instance().Update();
}

void GameLoop::LateStep() {
    LuaClient::Instance().LateUpdate();
}

void GameLoop::FixedStep() {
    LuaClient::Instance().FixedUpdate();
}

void GameLoop::PauseStep(bool paused) {
    LuaClient::Instance().OnApplicationPause(paused);
}

void GameLoop::getLuaErrorLog(const LogEntry& entry) {
    // An error logged while one is being relayed would come straight back here through the log
    // hook and recurse without end. The flag drops it.
    if (isRelayingError || (entry.type != LogType::Error && entry.type != LogType::Exception)) return;
    LuaClient& scripts = LuaClient::Instance();
    const std::string text = fmt::format("{}\n{}\n{}\n{}", NameOf(entry.type), entry.message,
                                         entry.stackTrace, scripts.CallTraceError());
    isRelayingError = true;
    Guarded([&] { scripts.DispatchEvent(ErrorLogId, text); });
    isRelayingError = false;
}

void GameLoop::InitView() {
    if (!loadView) loadView = std::make_shared<UpdatePanel>();
    loadView->InitView(true, Lang::Get(LoadingText), "", 0);
}

void GameLoop::DestroyView() {
    // The static is emptied before the call, so a repeated call finds nothing to destroy.
    if (const auto view = std::exchange(loadView, nullptr)) view->Destory();
    // Finds by name a screen that `loadView` does not hold.
    DestroyIfAlive(SceneObject::Find("UpdatePanel"));
    DestroyIfAlive(std::exchange(bgEffect, nullptr));
}

}  // namespace lumora
