/*
 * Turns the bounds of a set of renderers into an orthographic view and projection for the
 * pipeline's shadows. The fit moves the object and writes the half size and the clip planes. The
 * matrix step reads that position and those fields, so it has to run after the fit. With
 * `isUpdateCalc` on, both run in this order at each update; otherwise they wait to be called.
 */
#include "client/render/environment/shadows/CustomShadowBoxScript.h"

#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void CustomShadowBoxScript::Describe(TypeBuilder<CustomShadowBoxScript>& type) {
    using Self = CustomShadowBoxScript;
    type.Field("renderers", &Self::renderers, Stored | Scripted)
        .Field("orthographicSize", &Self::orthographicSize, Stored | Scripted)
        .Field("nearClipPlane", &Self::nearClipPlane, Stored | Scripted)
        .Field("farClipPlane", &Self::farClipPlane, Stored | Scripted)
        .Field("calcSizeOffset", &Self::calcSizeOffset, Stored | Scripted)
        .Field("isUpdateCalc", &Self::isUpdateCalc, Stored | Scripted)
        .Field("worldScale", &Self::worldScale, Stored | Scripted)
        .Method("SetRendererGos", &Self::SetRendererGos)
        .Method("ClearRenderers", &Self::ClearRenderers)
        .Method("CalaBoxInfo", &Self::CalaBoxInfo)
        .Method("CalcMatrix", &Self::CalcMatrix)
        .Method("UpdateWorldScale", &Self::UpdateWorldScale);
}

void CustomShadowBoxScript::SetRendererGos(const std::vector<Ref<SceneObject>>& objects) {
    renderers.clear();
    for (const Ref<SceneObject>& object : objects) {
        if (object && object->GetComponent<Renderer>()) renderers.push_back(object->GetComponent<Renderer>());
    }
}

void CustomShadowBoxScript::CalaBoxInfo() {
    std::optional<Bounds> world;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        // The first renderer seeds the box. Starting from a box at the origin would stretch the
        // result to reach the origin.
        if (!world) world = renderer->WorldBounds();
        world->Include(renderer->WorldBounds());
    }
    if (!world) return;

    Transform& transform = GetTransform();
    const Bounds local = world->Transformed(transform.WorldToLocal());
    // The centre is in the space of the object before its move. Afterwards the object stands in
    // the middle of the box, so half sizes are enough below.
    transform.SetPosition(transform.PointToWorld(local.center));

    const Vec3 extents = worldScale * local.extents;
    // One half size serves all axes. With a half of 3 and offsets of (-1, 2, 0.5), the size is
    // 3.5, the near plane -4 (behind the object) and the far plane 5.
    const float half = std::max({extents.x, extents.y, extents.z});
    orthographicSize = half + calcSizeOffset.z;
    nearClipPlane = calcSizeOffset.x - half;
    farClipPlane = half + calcSizeOffset.y;
}

void CustomShadowBoxScript::CalcMatrix() {
    const Transform& transform = GetTransform();
    const float size = orthographicSize;
    // The z axis is flipped because a right-handed view looks along its negative z, while this
    // object looks along its positive one.
    Pipeline::shadowMatrices = {glm::inverse(Compose(transform.Position(), transform.Rotation(), {1, 1, -1})),
                                glm::orthoRH_NO(-size, size, -size, size, nearClipPlane, farClipPlane)};
}

void CustomShadowBoxScript::UpdateWorldScale() {
    // The columns are the object's axes in world space, so their lengths are its scale.
    const glm::mat3 axes(GetTransform().LocalToWorld());
    worldScale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void CustomShadowBoxScript::OnUpdate() {
    if (!isUpdateCalc) return;
    CalaBoxInfo();
    CalcMatrix();
}

}  // namespace lumora
