#pragma once

#include "engine/pipeline/Renderer.h"
#include "engine/scene/Transform.h"

namespace lumora {

/// Shows one of three versions of an object, by its distance from the camera along the ground. Once activated
/// it checks at intervals until it is disabled, and only when the camera has moved.
class VY_SceneLodObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VY_SceneLodObject>& type);

    static constexpr int ScriptedMode = 2;

    engine::Ref<engine::Renderer> LOD1;  ///< Near.
    engine::Ref<engine::Renderer> LOD2;
    engine::Ref<engine::Renderer> LOD3;
    float LOD2Start = 20;
    float LOD3Start = 40;
    float MaxViewDistance = 60;

    int Mode = 0;                                 ///< It can be activated only in `ScriptedMode`.
    float Interval = 0.5f;                        ///< Seconds.
    engine::Ref<engine::Transform> PlayerCamera;  ///< When not set, the main camera.

    engine::Vec3 OldPlayerPos;  ///< Where the camera was at the last check.
    int ObjLodStatus = 0;       ///< The version that is shown, from 1 to 3; 0 for none.

    /// Hides the object beyond `MaxViewDistance`. Scripts spell it so.
    void ActivateLODScrpt() { StartChecks(&VY_SceneLodObject::ShowByDistance); }
    /// Leaves the hiding to the camera's cull distance for the object's layer.
    void ActivateLODLay() { StartChecks(&VY_SceneLodObject::ShowWithinCullDistance); }

protected:
    void OnDisable() override { CancelCalls(); }

private:
    using Rule = void (VY_SceneLodObject::*)(float distance);

    void StartChecks(Rule rule);
    void Check(Rule rule);
    void ShowByDistance(float distance);
    void ShowWithinCullDistance(float distance);
    int LevelAt(float distance) const;
    void Show(int level);
};

}  // namespace lumora
