#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace lumora {

class UpdatePanel;

/// Restarts the client in place after a change of language: ends the scripts, unloads every bundle and loads
/// the first scene again. The old persistent objects are only deactivated, and the new start destroys them
/// once it has set its language.
class ReStartLuaTool : public engine::Component {
public:
    static constexpr const char* LaunchScene = "Launch";

    static void Describe(engine::TypeBuilder<ReStartLuaTool>& type);

    /// Makes `Lang` set off the restart and the release that follows it. A second call changes nothing.
    static void ConnectToLang();

    float wait2LaunchTime = 2;  ///< Scenes may set it; the restart waits a fixed time.

    /// Does nothing until the new start of an earlier restart has set its language.
    void ReStart();
    void DisposePreDontDestroyGO();

private:
    engine::Routine AsyncReStart();

    std::shared_ptr<UpdatePanel> loadView;
    engine::Ref<engine::SceneObject> dontDestroyGO;
    engine::RoutineHandle restart;
};

}  // namespace lumora
