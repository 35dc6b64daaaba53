#include "client/core/app/ReStartLuaTool.h"

#include "client/core/app/GameLoop.h"
#include "client/core/events/EventManager.h"
#include "client/core/i18n/Lang.h"
#include "client/core/script/LuaManager.h"
#include "client/resources/update/UpdatePanel.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/GlObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* HostName = "ReStartGameNode";
/// Long enough for the update screen to be seen before the game under it is taken apart.
constexpr double CoverSeconds = 0.5;

Ref<ReStartLuaTool> FindTool() {
    const auto host = SceneObject::Find(HostName);
    return host ? host->GetComponent<ReStartLuaTool>() : nullptr;
}

Ref<ReStartLuaTool> FindOrMakeTool() {
    auto host = SceneObject::Find(HostName);
    if (!host) {
        host = SceneObject::New(HostName);
        host->KeepAcrossScenes();
    }
    return host->GetOrAddComponent<ReStartLuaTool>();
}

void EndScripts() {
    Tween::CancelAll();
    EventManager::Instance().RemoveAll();
    GameLoop::Instance().UnInitialize();
    LuaManager::DisposeLua();
    // The new start runs on the clock as a first start does, whatever the scripts that ended made of it, in
    // their quit function too.
    Time::SetScale(1);
}

Routine UnloadAssets() {
    const auto release = Resources::UnloadUnusedAssets();
    while (!release->IsDone()) {
        Log::Info("资源卸载进度: {0}%", release->Progress() * 100);
        co_await NextFrame();
    }
    Log::Info("Resources.UnloadUnusedAssets 完成");
    Bundle::UnloadAll(true);
    co_await NextFrame();
}

/// Marks the restart as running for as long as its routine lives, however that ends.
struct RestartMark {
    RestartMark() { Lang::isRestarting = true; }
    RestartMark(const RestartMark&) = delete;
    ~RestartMark() { Lang::isRestarting = false; }
};

/// A bundle that was being opened in the background arrives after the others have gone.
Routine UnloadRemainingBundles() {
    const std::vector<Ref<Bundle>> remaining = Bundle::All();
    if (remaining.empty()) {
        Log::Info("所有AB包已成功卸载");
        co_return;
    }
    Log::Warning("仍有AB包未卸载完成");
    for (const Ref<Bundle>& bundle : remaining) {
        if (!bundle) continue;
        Log::Warning("未卸载AB:{}", bundle->Name());
        bundle->Unload(true);
        co_await NextFrame();
    }
    for (const Ref<Bundle>& bundle : Bundle::All()) Log::Warning("仍然未卸载AB:{}", bundle->Name());
}

}  // namespace

void ReStartLuaTool::Describe(TypeBuilder<ReStartLuaTool>& type) {
    type.Field("wait2LaunchTime", &ReStartLuaTool::wait2LaunchTime, Stored);
}

void ReStartLuaTool::ConnectToLang() {
    static const Subscription restarting =
        Lang::restartRequested.Subscribe([] { FindOrMakeTool()->ReStart(); });
    static const Subscription releasing = Lang::releaseRequested.Subscribe([] {
        if (const auto tool = FindTool()) tool->DisposePreDontDestroyGO();
    });
}

void ReStartLuaTool::ReStart() {
    if (!restart.IsRunning() && !dontDestroyGO) restart = StartRoutine(AsyncReStart());
}

Routine ReStartLuaTool::AsyncReStart() {
    const RestartMark running;
    loadView = std::make_shared<UpdatePanel>();
    loadView->InitView(false, " ", "", 0);
    // Real time, as a game that is paused for its settings menu is where players switch languages.
    co_await RealSeconds(CoverSeconds);

    EndScripts();
    co_await NextFrame();
    co_await UnloadAssets();
    co_await UnloadRemainingBundles();

    // Every restart should come down to the same count; one that grows is a leak of the game or the client.
    Log::Info("{} GL objects are left after the unloading", GlObject::Count());
    dontDestroyGO = SceneObject::Find(GameLoop::PersistentRootName);
    if (dontDestroyGO) dontDestroyGO->SetActive(false);
    Scenes::Load(LaunchScene);
}

void ReStartLuaTool::DisposePreDontDestroyGO() {
    // A second switch sets its language while the first restart still needs its screen.
    if (restart.IsRunning()) return;
    if (const auto view = std::exchange(loadView, nullptr)) view->Destory();
    DestroyIfAlive(std::exchange(dontDestroyGO, nullptr));
    Resources::UnloadUnusedAssets();
}

}  // namespace lumora
