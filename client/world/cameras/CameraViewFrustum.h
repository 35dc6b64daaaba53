#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/pipeline/Camera.h"
#include "engine/pipeline/DebugLines.h"
#include "engine/pipeline/Renderer.h"

namespace lumora {

/// Any other number only fades the character.
enum class OcclusionHandling {
    DoNothing = 0,
    Terrian = 1,  ///< Tagged colliders block the view, and the character fades. Scripts spell it so.
};

/// Finds where the view from an orbit camera to its pivot is blocked, and fades the renderers below its own
/// object when the camera comes very close.
class CameraViewFrustum : public engine::Component, public engine::DebugDrawn {
public:
    static void Describe(engine::TypeBuilder<CameraViewFrustum>& type);

    static constexpr float Unblocked = -1;

    lumora::OcclusionHandling OcclusionHandling = lumora::OcclusionHandling::Terrian;
    int OccludingLayers = 1;
    std::vector<std::string> AffectingTags;

    bool EnableCharacterFading = true;
    float CharacterFadeOutAlpha = 0;
    float CharacterFadeStartDistance = 1.2f;
    float CharacterFadeEndDistance = 0.8f;
    /// The most that shows of a character on one of the `OccludingLayers`, so keep a hero off those.
    float FadeOutAlpha = 0.2f;

    // Only scripts read these.
    float FadeInAlpha = 1;
    float FadeOutDuration = 0.2f;
    float FadeInDuration = 0.2f;

    /// Casts from the pivot toward the wanted position, through the middle and the corners of the near plane.
    /// Gives the distance of the nearest tagged collider, or `Unblocked`.
    float CheckForOcclusion(engine::Vec3 wantedPosition, engine::Vec3 pivot, engine::Camera& camera);
    /// Call it after the character has got other renderers or materials.
    void UpdateCharacterRenderersToFade();

    int GetOcclusionHandling() const { return static_cast<int>(OcclusionHandling); }
    void SetOcclusionHandling(int mode) { OcclusionHandling = static_cast<lumora::OcclusionHandling>(mode); }
    void SetLayerMask(int mask) { OccludingLayers = mask; }
    const std::vector<std::string>& GetAffectingTags() const { return AffectingTags; }
    /// No tags change nothing. Scripts spell it so.
    void SetOccusionTags(const std::optional<std::vector<std::string>>& tags);

    void DrawDebug(engine::DebugLines& lines) const override;

protected:
    void OnCreate() override;

private:
    void setUpClippingPlanes(engine::Vec3 at, engine::Vec3 target, const engine::Camera& camera);
    std::array<engine::Vec3, 5> RayShifts() const;
    float NearestTaggedHit() const;
    void FadeCharacter();

    engine::Ref<engine::Camera> _usedCamera;
    engine::Vec3 _startPosition;
    engine::Vec3 _targetPosition;
    engine::Vec3 _shiftUpperLeft;
    engine::Vec3 _shiftUpperRight;
    engine::Vec3 _shiftLowerLeft;
    engine::Vec3 _shiftLowerRight;
    std::vector<engine::Ref<engine::Renderer>> _characterRenderersToFade;
};

}  // namespace lumora
