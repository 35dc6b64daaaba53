#pragma once

#include <vector>

#include "client/render/environment/grass/GrassInstanceVolume.h"
#include "engine/pipeline/Camera.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Sits on a camera and grades the grass patches by their size on screen: a few patches a frame, and only
/// while the camera moves.
class SceneVolumeLOD : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneVolumeLOD>& type);

    /// `halfAngle` is the tangent of half the vertical field of view.
    static float DistanceToRelativeHeight(float distance, float size, float halfAngle);
    static float GetGrassRelativeHeight(const GrassInstanceVolume& patch, const engine::SceneObject& from,
                                        float halfAngle);
    static int GetGrassCurrentLOD(const GrassInstanceVolume& patch, const engine::SceneObject& from,
                                  float halfAngle);
    /// The index of the first threshold that the height reaches, else `maxLOD`.
    static int GetCurrentLOD(const std::vector<float>& thresholds, int maxLOD, float relativeHeight);

    int step = 5;  ///< One less than the patches graded in a frame.
    std::vector<engine::Ref<GrassInstanceVolume>> grassInstanceVolumes;  ///< All below one parent.
    bool showGrass = true;

    float InstanceLevel() const { return instanceLevel; }
    /// Sets the density of every patch, from 0 to 1.
    void SetInstanceLevel(float level);
    /// Whose distance grades the patches. None means the camera's.
    void SetRole(engine::Ref<engine::SceneObject> role) { roleRef = role; }
    /// Shows or hides the grass as `showGrass` says, and has all patches graded anew.
    void UpdateGrassRoot();
    void HideGrass();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartGrading();
    void SetRootActive(bool active);
    engine::Routine GradeWhileMoving();
    engine::Routine GradeAll();

    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::SceneObject> roleRef;
    engine::Vec3 m_LastCameraPosition;
    engine::Quat m_LastCameraRotation;
    engine::RoutineHandle routine;
    float instanceLevel = 1;
};

}  // namespace lumora
