#pragma once

#include <memory>
#include <string_view>

#include "client/core/settings/Singleton.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

class Client_Main;
class GameSocketClient;
class UpdatePanel;

/// Owns the order of what the client core does: the start of the scripts, the steps of a frame, the relay of
/// errors to the scripts, and the shutdown. It outlives a restart. Main thread only.
class GameLoop : public Singleton<GameLoop> {
public:
    /// The root of the first scene that holds the launcher and the UI.
    static constexpr const char* PersistentRootName = "Don'tDestroy";

    /// What `DestroyView` removes besides the updater's screen.
    static inline std::shared_ptr<UpdatePanel> loadView;
    static inline engine::Ref<engine::SceneObject> bgEffect;

    /// True from one frame after the scripts' first `Main`, for the rest of the process.
    bool inited = false;

    /// Makes the script state, runs the script bundle list and "Main.lua", and raises the login start.
    using Singleton::Initialize;
    engine::Routine Initialize(engine::Ref<Client_Main> clientMain);
    /// On quit and at a restart.
    void UnInitialize() override;

    engine::Ref<Client_Main> ClientMain() const { return m_clientMain; }

    /// Hands the server's messages to the scripts, then runs their update beat.
    void MainLoop();
    void LateStep();
    void FixedStep();
    void PauseStep(bool paused);

    /// Shows an update screen of the loop's own.
    static void InitView();
    /// Removes the update screen, when the scripts report that the login view is up.
    static void DestroyView();

private:
    static engine::Routine LoadLuaAssetBundleManifestCoroutine();
    static void LoadLuaAssetBundleManifest(std::string_view bytes, std::string_view chunkName);
    void getLuaErrorLog(const engine::LogEntry& entry);

    engine::Ref<Client_Main> m_clientMain;
    std::shared_ptr<GameSocketClient> socket;
    engine::Subscription logHook;
    engine::Subscription exitHook;
    bool isRelayingError = false;
};

}  // namespace lumora
