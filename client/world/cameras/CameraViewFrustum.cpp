/*
 * Tests the way from a pivot to a wanted camera position against tagged colliders, and sets the
 * character's alpha by how near the camera is. CheckForOcclusion first stores the camera, both
 * ends and the near-plane corners; the ray test, the fade and the debug drawing then read that
 * stored state. The renderers to fade are gathered on creation and again only when
 * UpdateCharacterRenderersToFade is called.
 */
#include "client/world/cameras/CameraViewFrustum.h"

#include "client/world/cameras/CameraMath.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {

void CameraViewFrustum::Describe(TypeBuilder<CameraViewFrustum>& type) {
    using Self = CameraViewFrustum;
    type.Field("OcclusionHandling", &Self::OcclusionHandling, Stored | Scripted)
        .Field("OccludingLayers", &Self::OccludingLayers, Stored | Scripted)
        .Field("AffectingTags", &Self::AffectingTags, Stored | Scripted)
        .Field("EnableCharacterFading", &Self::EnableCharacterFading, Stored | Scripted)
        .Field("CharacterFadeOutAlpha", &Self::CharacterFadeOutAlpha, Stored | Scripted)
        .Field("CharacterFadeStartDistance", &Self::CharacterFadeStartDistance, Stored | Scripted)
        .Field("CharacterFadeEndDistance", &Self::CharacterFadeEndDistance, Stored | Scripted)
        .Field("FadeOutAlpha", &Self::FadeOutAlpha, Stored | Scripted)
        .Field("FadeInAlpha", &Self::FadeInAlpha, Stored | Scripted)
        .Field("FadeOutDuration", &Self::FadeOutDuration, Stored | Scripted)
        .Field("FadeInDuration", &Self::FadeInDuration, Stored | Scripted)
        .Method("CheckForOcclusion", &Self::CheckForOcclusion)
        .Method("UpdateCharacterRenderersToFade", &Self::UpdateCharacterRenderersToFade)
        .Method("GetOcclusionHandling", &Self::GetOcclusionHandling)
        .Method("SetOcclusionHandling", &Self::SetOcclusionHandling)
        .Method("SetLayerMask", &Self::SetLayerMask)
        .Method("GetAffectingTags", &Self::GetAffectingTags)
        .Method("SetOccusionTags", &Self::SetOccusionTags);
}

float CameraViewFrustum::CheckForOcclusion(Vec3 wantedPosition, Vec3 pivot, Camera& camera) {
    // Leaves before anything is stored or faded, so the renderers keep the alpha they got last.
    if (OcclusionHandling == OcclusionHandling::DoNothing) return Unblocked;
    setUpClippingPlanes(wantedPosition, pivot, camera);
    const float distance = OcclusionHandling == OcclusionHandling::Terrian ? NearestTaggedHit() : Unblocked;
    if (EnableCharacterFading) FadeCharacter();
    return distance;
}

void CameraViewFrustum::UpdateCharacterRenderersToFade() {
    _characterRenderersToFade = Owner().GetComponentsInChildren<Renderer>();
    // FadeCharacter writes the main color, so renderers without a material or without _Color are
    // left out.
    std::erase_if(_characterRenderersToFade, [](const Ref<Renderer>& renderer) {
        const Ref<Material> material = renderer->SharedMaterial();
        return !material || !material->HasProperty("_Color");
    });
}

void CameraViewFrustum::SetOccusionTags(const std::optional<std::vector<std::string>>& tags) {
    // A given list replaces the old one as a whole, so the tags cannot be emptied this way.
    if (tags && !tags->empty()) AffectingTags = *tags;
}

void CameraViewFrustum::DrawDebug(DebugLines& lines) const {
    if (!_usedCamera) return;
    for (const Vec3& at : {_startPosition, _usedCamera->GetTransform().Position(), _targetPosition}) {
        // The corners go round the rectangle; the order of RayShifts would draw a crossed loop.
        lines.Loop(std::array{at + _shiftUpperLeft, at + _shiftUpperRight, at + _shiftLowerRight,
                              at + _shiftLowerLeft},
                   Color::White());
    }
    constexpr Color RayColor{1, 1, 0, 1};
    for (const Vec3& shift : RayShifts())
        lines.Line(_targetPosition + shift, _startPosition + shift, RayColor);
}

void CameraViewFrustum::OnCreate() {
    UpdateCharacterRenderersToFade();
}

// Works out the near plane as offsets from the camera position, so that the same four shifts serve
// at the wanted position, the pivot and the real camera. The sideways axis comes from the camera's
// present rotation, the viewing direction from the two given points.
void CameraViewFrustum::setUpClippingPlanes(Vec3 at, Vec3 target, const Camera& camera) {
    _usedCamera = camera;
    _startPosition = at;
    _targetPosition = target;

    // A near plane of 0.3 with a field of view of 60 gives 0.3 * tan(30) = 0.173, and an aspect of
    // 2 then makes the half width 0.346.
    const float halfHeight = camera.nearPlane * std::tan(glm::radians(camera.fieldOfView) / 2);
    const float halfWidth = halfHeight * camera.Aspect();
    const Vec3 direction = Normalized(target - at);
    const Vec3 middle = direction * camera.nearPlane;
    const Vec3 right = camera.GetTransform().Right();
    const Vec3 toTop = Normalized(glm::cross(direction, right)) * halfHeight;
    const Vec3 toSide = right * halfWidth;
    _shiftUpperLeft = middle + toTop - toSide;
    _shiftUpperRight = middle + toTop + toSide;
    _shiftLowerLeft = middle - toTop - toSide;
    _shiftLowerRight = middle - toTop + toSide;
}

std::array<Vec3, 5> CameraViewFrustum::RayShifts() const {
    return {Vec3(), _shiftUpperLeft, _shiftUpperRight, _shiftLowerLeft, _shiftLowerRight};
}

// The rays start at the pivot's end, so the result tells how far out from there the view is clear.
// Untagged colliders are passed over: with an untagged hit at 4 and tagged ones at 9 and 7, the
// result is 7. Without tags no ray is cast.
float CameraViewFrustum::NearestTaggedHit() const {
    if (AffectingTags.empty()) return Unblocked;
    const Vec3 way = _startPosition - _targetPosition;
    float nearest = Infinity;
    for (const Vec3& shift : RayShifts()) {
        for (const RaycastHit& hit :
             Physics::RaycastAll(_targetPosition + shift, way, glm::length(way), OccludingLayers)) {
            const bool isTagged = std::ranges::count(AffectingTags, hit.collider->Owner().Tag()) > 0;
            if (isTagged) nearest = std::min(nearest, hit.distance);
        }
    }
    return nearest < Infinity ? nearest : Unblocked;
}

void CameraViewFrustum::FadeCharacter() {
    // Measured to where the camera stands now, not to the wanted position.
    const float distance = glm::distance(_targetPosition, _usedCamera->GetTransform().Position());
    const bool isOccluder =
        OcclusionHandling == OcclusionHandling::Terrian && Layers::InMask(Owner().Layer(), OccludingLayers);
    // With the default settings alpha is 0 at a distance of 0.8 or less. From 1.2 on it is 1, or
    // 0.2 when the character is on an occluding layer.
    const float alpha = Lerp(CharacterFadeOutAlpha, isOccluder ? FadeOutAlpha : 1.0f,
                             FadeVisibility(distance, CharacterFadeStartDistance, CharacterFadeEndDistance));
    for (const Ref<Renderer>& renderer : _characterRenderersToFade) {
        const Ref<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
        if (material) material->SetMainColor(material->MainColor().WithAlpha(alpha));
    }
}

}  // namespace lumora
