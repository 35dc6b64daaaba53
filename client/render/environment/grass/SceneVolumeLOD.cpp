/*
 * Grades grass patches by their apparent size from the camera or a chosen role, and hands each
 * patch a level together with the camera's frustum. A routine started on enabling polls the
 * camera's pose and, when it has moved, runs a grading pass that is spread over frames. The
 * remembered pose links the parts: showing or hiding the grass resets it, so that the routine sees
 * a difference and grades again. Density takes a separate path and goes straight to the patches.
 */
#include "client/render/environment/grass/SceneVolumeLOD.h"

#include "client/render/environment/Motion.h"
#include "engine/graphics/Graphics.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float FirstWait = 1;
constexpr float waitTime = 0.01f;
// Patch sizes are clamped to this range for grading, so a patch of size 200 is graded as 50 and
// one of size 3 as 10.
constexpr float SmallestPatch = 10;
constexpr float LargestPatch = 50;

}  // namespace

void SceneVolumeLOD::Describe(TypeBuilder<SceneVolumeLOD>& type) {
    using Self = SceneVolumeLOD;
    type.Field("step", &Self::step, Stored | Scripted)
        .Field("grassInstanceVolumes", &Self::grassInstanceVolumes, Stored | Scripted)
        .Field("showGrass", &Self::showGrass, Stored | Scripted)
        .Field("roleRef", &Self::roleRef, Stored | Scripted)
        .Field("instanceLevel", &Self::instanceLevel, Stored)
        .Property("InstanceLevel", &Self::InstanceLevel, &Self::SetInstanceLevel)
        .Method("SetRole", &Self::SetRole)
        .Method("UpdateGrassRoot", &Self::UpdateGrassRoot)
        .Method("HideGrass", &Self::HideGrass)
        // Scripts pass a camera first, which the result does not depend on.
        .StaticMethod("DistanceToRelativeHeight",
                      [](Ref<Camera>, float distance, float size, float halfAngle) {
                          return DistanceToRelativeHeight(distance, size, halfAngle);
                      })
        .StaticMethod("GetGrassRelativeHeight", &Self::GetGrassRelativeHeight)
        .StaticMethod("GetGrassCurrentLOD", &Self::GetGrassCurrentLOD)
        .StaticMethod("GetCurrentLOD", &Self::GetCurrentLOD);
}

float SceneVolumeLOD::DistanceToRelativeHeight(float distance, float size, float halfAngle) {
    // At a 60 degree field of view halfAngle is about 0.577, so a patch of size 10 at distance 10
    // gives 5 / 5.77, about 0.87. At distance 20 it gives about 0.43.
    return size * 0.5f / (distance * halfAngle);
}

float SceneVolumeLOD::GetGrassRelativeHeight(const GrassInstanceVolume& patch, const SceneObject& from,
                                             float halfAngle) {
    const float distance = glm::distance(patch.GetTransform().Position(), from.GetTransform().Position());
    // Dividing by the bias brings patches nearer for grading: with a bias of 2, a patch at
    // distance 40 is graded as if at 20.
    return DistanceToRelativeHeight(distance / Pipeline::DetailBias(),
                                    Clamp(patch.size, SmallestPatch, LargestPatch), halfAngle);
}

int SceneVolumeLOD::GetGrassCurrentLOD(const GrassInstanceVolume& patch, const SceneObject& from,
                                       float halfAngle) {
    return GetCurrentLOD(patch.screenRelativeTransitionHeight, patch.maxLod,
                         GetGrassRelativeHeight(patch, from, halfAngle));
}

int SceneVolumeLOD::GetCurrentLOD(const std::vector<float>& thresholds, int maxLOD, float relativeHeight) {
    // The thresholds must descend for the first match to be the finest level. With 1.0, 0.7 and
    // 0.4, a height of 0.87 gives level 1, which is drawn, and 0.43 gives level 2, which is the
    // hidden one.
    const auto reached =
        std::ranges::find_if(thresholds, [=](float threshold) { return threshold <= relativeHeight; });
    return reached == thresholds.end() ? maxLOD : static_cast<int>(reached - thresholds.begin());
}

void SceneVolumeLOD::OnCreate() {
    mCamera = Owner().GetComponent<Camera>();
}

void SceneVolumeLOD::OnEnable() {
    UpdateGrassRoot();
    // UpdateGrassRoot returns before starting the routine when graphics cannot draw, so it is
    // started here too. If it already runs, this does nothing.
    StartGrading();
}

void SceneVolumeLOD::OnDisable() {
    // A pass that is waiting for its next frame could otherwise give patches a drawn level again
    // after they were hidden.
    routine.Stop();
    HideGrass();
}

void SceneVolumeLOD::StartGrading() {
    if (!routine.IsRunning()) routine = StartRoutine(GradeWhileMoving());
}

void SceneVolumeLOD::SetInstanceLevel(float level) {
    instanceLevel = Clamp01(level);
    // Reaches the patches listed now; one that is added later keeps its own density until the next
    // call.
    for (const Ref<GrassInstanceVolume>& patch : grassInstanceVolumes) {
        if (patch) patch->SetInstanceLevel(instanceLevel);
    }
}

void SceneVolumeLOD::UpdateGrassRoot() {
    if (!Graphics::CanDraw()) return;
    StartGrading();
    if (showGrass) {
        SetRootActive(true);
    } else {
        HideGrass();
    }
    m_LastCameraPosition = Vec3(0);
}

void SceneVolumeLOD::HideGrass() {
    for (const Ref<GrassInstanceVolume>& patch : grassInstanceVolumes) {
        // With the default maxLod of 2 this is the hidden level, so after the root becomes active
        // again a patch stays undrawn until a pass grades it.
        if (patch) patch->SetLODS(patch->maxLod);
    }
    SetRootActive(false);
    m_LastCameraPosition = Vec3(0);
}

void SceneVolumeLOD::SetRootActive(bool active) {
    // The parent of the first patch stands for the root of them all. If the first entry is null,
    // no object is switched, even when later entries are valid.
    if (grassInstanceVolumes.empty() || !grassInstanceVolumes.front()) return;
    if (const Ref<SceneObject> root = grassInstanceVolumes.front()->Owner().Parent()) root->SetActive(active);
}

Routine SceneVolumeLOD::GradeWhileMoving() {
    co_await Seconds(FirstWait);
    while (mCamera) {
        const Transform& eye = mCamera->GetTransform();
        if (HasMoved(eye, m_LastCameraPosition, m_LastCameraRotation)) {
            // The pose is taken before the pass, which can last several frames. Movement during
            // the pass then still differs from the remembered pose and starts another one.
            const Vec3 position = eye.Position();
            const Quat rotation = eye.Rotation();
            co_await GradeAll();
            m_LastCameraPosition = position;
            m_LastCameraRotation = rotation;
        }
        co_await Seconds(waitTime);
    }
}

Routine SceneVolumeLOD::GradeAll() {
    // The angle, the viewpoint object and the frustum are fixed for the whole pass, so patches
    // graded in later frames use the same view as the first.
    const float halfAngle = std::tan(glm::radians(mCamera->fieldOfView) * 0.5f);
    const Ref<SceneObject> from = roleRef ? roleRef : Ref<SceneObject>(mCamera->Owner());
    const Frustum planes = mCamera->GetFrustum();

    int graded = 0;
    // By index, because the list may change during a wait.
    for (std::size_t index = 0; from && index < grassInstanceVolumes.size(); ++index) {
        const Ref<GrassInstanceVolume> patch = grassInstanceVolumes[index];
        if (showGrass && patch) patch->SetLODS(GetGrassCurrentLOD(*patch, *from, halfAngle), planes);
        // The count includes null entries. With a step of 5 the sixth entry makes it exceed the
        // step, so six are handled before the wait.
        if (++graded > step) {
            graded = 0;
            co_await NextFrame();
        }
    }
}

}  // namespace lumora
