/*
 * Draws the opaque things within a projector's reach a second time, with the projector's material.
 * It is listed as a drawable itself, so a camera asks it for drawings; it passes the question on
 * to the other listed drawables that it touches and then swaps the material and properties in what
 * they append. One matrix serves both to find the receivers and to place the picture on them.
 */
#include "engine/pipeline/Projector.h"

#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Projector::Describe(TypeBuilder<Projector>& type) {
    type.Field("material", &Projector::material, Stored | Scripted)
        .Field("ignoredLayers", &Projector::ignoredLayers, Stored | Scripted)
        .Field("orthographic", &Projector::orthographic, Stored | Scripted)
        .Field("orthographicSize", &Projector::orthographicSize, Stored | Scripted)
        .Field("fieldOfView", &Projector::fieldOfView, Stored | Scripted)
        .Field("aspect", &Projector::aspect, Stored | Scripted)
        .Field("nearPlane", &Projector::nearPlane, Stored | Scripted)
        .Field("farPlane", &Projector::farPlane, Stored | Scripted);
}

// The projection looks down the negative z axis while the object throws along its positive one, so
// z is mirrored by the scale of -1. The object's own scale is left out, and only the fields set
// the size of the picture.
Mat4 Projector::ViewProjection() const {
    const float slope = std::tan(glm::radians(fieldOfView) / 2);
    const float top = orthographic ? orthographicSize : nearPlane * slope;
    const float right = top * aspect;
    const auto projection = orthographic ? glm::orthoRH_NO<float> : glm::frustumRH_NO<float>;
    const Transform& place = GetTransform();
    return projection(-right, right, -top, top, nearPlane, farPlane) *
           glm::inverse(Compose(place.Position(), place.Rotation(), {1, 1, -1}));
}

Placement Projector::GetPlacement() const {
    // A perspective reach is widest at the far plane, so a box of that size holds all of it: 60
    // degrees and a far plane of 100 give a half height of about 57.7.
    const float top = orthographic ? orthographicSize : farPlane * std::tan(glm::radians(fieldOfView) / 2);
    const Bounds reach = Bounds::FromCorners({-top * aspect, -top, nearPlane}, {top * aspect, top, farPlane});
    const Transform& place = GetTransform();
    return {.bounds = reach.Transformed(Compose(place.Position(), place.Rotation(), Vec3(1))),
            .layer = Owner().Layer(),
            .shadowCasting = ShadowCasting::Off,
            .receivesShadows = false};
}

void Projector::AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) {
    if (!material) return;
    const Mat4 viewProjection = ViewProjection();
    // Halves and shifts the clip range of -1 to 1 into 0 to 1: -1 becomes 0, and 1 stays 1.
    properties.SetMatrix("_ProjectorMatrix", Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * viewProjection);

    const Frustum reach = Frustum::Of(viewProjection);
    // What stands before this index came from other drawables and must stay as it is.
    const std::ptrdiff_t first = std::ssize(drawings);
    ForEachListed([&](Drawable& receiver) {
        const Placement place = receiver.GetPlacement();
        const bool receives = Layers::InMask(place.layer, camera.cullingMask & ~ignoredLayers) &&
                              place.shadowCasting != ShadowCasting::ShadowsOnly &&
                              reach.Intersects(place.bounds);
        // Projectors are listed too. Without this test one would ask itself for drawings without
        // end, or two would ask each other.
        if (receives && dynamic_cast<Projector*>(&receiver) == nullptr)
            receiver.AddDrawings(camera, drawings);
    });

    const auto isSeeThrough = [](const Drawing& drawing) {
        return !drawing.call.material || drawing.call.material->Queue() > RenderQueue::LastOpaque;
    };
    // Has to come before the loop below, which overwrites the materials that the test looks at.
    drawings.erase(std::remove_if(drawings.begin() + first, drawings.end(), isSeeThrough), drawings.end());
    for (Drawing& drawing : std::span(drawings).subspan(first)) {
        drawing.call.material = material;
        drawing.call.properties = &properties;
    }
}

}  // namespace engine
