/*
 * Plays one lightning flash each time its object is enabled. OnCreate takes the two materials that
 * the flash animates, OnEnable turns the object and picks a bolt shape, and the Flash routine then
 * drives both materials frame by frame. At the end the object switches itself off and reports to
 * its pool, ready to be enabled again.
 */
#include "client/render/environment/sky/ThunderLightning.h"

#include "client/render/environment/sky/ThunderManager.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float FlickerChance = 0.5f;
constexpr float MaxFlickerOffset = 7;

// The random shift of up to 7 is drawn anew on each call, so the cloud and the bolt read different
// points of their curves even within one frame.
float Flicker(const Curve& curve) {
    return curve.Evaluate(static_cast<float>(Time::Now()) + Random::Shared().Range(0.0f, MaxFlickerOffset));
}

}  // namespace

void ThunderLightning::Describe(TypeBuilder<ThunderLightning>& type) {
    type.Field("lightningBolts", &ThunderLightning::lightningBolts, Stored | Scripted)
        .Field("lightningCloud", &ThunderLightning::lightningCloud, Stored | Scripted)
        .Field("boltMeshs", &ThunderLightning::boltMeshs, Stored | Scripted)
        .Field("minDuration", &ThunderLightning::minDuration, Stored | Scripted)
        .Field("maxDuration", &ThunderLightning::maxDuration, Stored | Scripted)
        .Field("flickerBoltsCurve", &ThunderLightning::flickerBoltsCurve, Stored | Scripted)
        .Field("flickerCloudsCurve", &ThunderLightning::flickerCloudsCurve, Stored | Scripted);
}

// Peaks of 1 at 0.05, 0.15 and 0.25, with 0 between them and at both ends.
Curve ThunderLightning::ThreeFlickers() {
    return {.keys = {{0, 0}, {0.05f, 1}, {0.1f, 0}, {0.15f, 1}, {0.2f, 0}, {0.25f, 1}, {0.3f, 0}}};
}

void ThunderLightning::OnCreate() {
    if (!lightningCloud || !lightningBolts) {
        throw Error("The flash {} needs both its lightningBolts and its lightningCloud", Owner().Path());
    }
    lightningCloudMaterial = lightningCloud->OwnMaterial();
    lightningBoltMaterial = lightningBolts->OwnMaterial();
}

void ThunderLightning::OnEnable() {
    const Ref<Camera> camera = Camera::Main();
    // A flash without its parts was told of when it was made.
    if (!camera || !lightningCloudMaterial || !lightningBoltMaterial) return;
    // Dropping the height keeps the flash upright while it faces along the line from the camera:
    // from a camera at the origin, a flash at (3, 10, 4) looks along (3, 0, 4).
    GetTransform().SetForward((GetTransform().Position() - camera->GetTransform().Position()) *
                              Vec3(1, 0, 1));
    // With no meshes listed, the bolt keeps the mesh it has.
    if (!boltMeshs.empty()) {
        lightningBolts->sharedMesh = boltMeshs[Random::Shared().Range(0, static_cast<int>(boltMeshs.size()))];
    }
    StartRoutine(Flash());
}

void ThunderLightning::SetOnBoth(ShaderName name, float value) {
    lightningCloudMaterial->SetFloat(name, value);
    lightningBoltMaterial->SetFloat(name, value);
}

void ThunderLightning::ShowParts(bool show) {
    lightningBolts->Owner().SetActive(show);
    lightningCloud->Owner().SetActive(show);
}

Routine ThunderLightning::Flash() {
    Random& random = Random::Shared();
    const bool flickers = random.Value() < FlickerChance;
    // The materials outlive a flash, so the values left by the last one are reset before the parts
    // show. Without this, a flash that does not flicker would keep the last flickering brightness.
    SetOnBoth("_Evolution", 0);
    SetOnBoth("_Multi", 1);
    lightningCloudMaterial->SetFloat("_Angle", random.Range(0.0f, 360.0f));
    ShowParts(true);

    const float duration = random.Range(minDuration, maxDuration);
    for (const double start = Time::Now(); Time::Now() - start < duration;) {
        // Runs from 0 towards 1: 0.2 into a flash of 0.5 gives 0.4. A duration of 0 never enters
        // the loop, so nothing is divided by it.
        SetOnBoth("_Evolution", Clamp01(static_cast<float>(Time::Now() - start) / duration));
        if (flickers) {
            lightningCloudMaterial->SetFloat("_Multi", Flicker(flickerCloudsCurve));
            lightningBoltMaterial->SetFloat("_Multi", Flicker(flickerBoltsCurve));
        }
        co_await NextFrame();
    }

    ShowParts(false);
    // The object must be inactive before it goes back, because the manager starts the next flash
    // by activating it. A flash that has no pool just stays off.
    Owner().SetActive(false);
    if (pool) pool->BackToPool(Owner());
}

}  // namespace lumora
