#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumora {

class GameLoop;

/// The component that the launcher adds as the last step of the start. It prepares the process, starts the
/// game loop, and forwards the engine's callbacks to it once the loop is ready.
class Client_Main : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Client_Main>& type);

    static inline bool IsLoadByResource = true;

    // The launcher sets these two before the component wakes. The client only keeps them.
    bool LoadByResource = true;
    std::string CommandLineArgs;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool IsReady() const;

    GameLoop* m_gameLoop = nullptr;
};

}  // namespace lumora
