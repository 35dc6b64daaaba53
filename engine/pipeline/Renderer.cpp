/*
 * Holds what drawable components have in common: their material slots, the placement that culling
 * and sorting work with, and the drawings for a mesh. The component is listed between `OnEnable`
 * and `OnDisable`. A slot can be given a private copy of its material; `copies` remembers each one
 * made until `OnDestroy`, even if the slot has been given another material since.
 */
#include "engine/pipeline/Renderer.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("sharedMaterials", &Renderer::sharedMaterials, Stored | Scripted)
        .Field("properties", &Renderer::properties, Scripted)
        .Field("sortingOrder", &Renderer::sortingOrder, Stored | Scripted)
        .Field("shadowCasting", &Renderer::shadowCasting, Stored | Scripted)
        .Field("receivesShadows", &Renderer::receivesShadows, Stored | Scripted)
        .Field("lightmapIndex", &Renderer::lightmapIndex, Stored | Scripted)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset, Stored | Scripted)
        .Event("visibilityChanged", &Renderer::visibilityChanged)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("ownMaterial", &Renderer::OwnMaterial)
        .Property("ownMaterials", &Renderer::OwnMaterials)
        .Property("bounds", &Renderer::WorldBounds)
        .Property("isVisible", &Renderer::IsVisible);
}

Ref<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = material;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!sharedMaterials.empty()) MakeOwn(sharedMaterials.front());
    return SharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& slot : sharedMaterials) MakeOwn(slot);
    return sharedMaterials;
}

// Leaves an empty slot alone, and one whose material is already a copy made here, so asking
// repeatedly costs no further copies. Two slots that share a material end up with a copy each,
// because the second still holds the original when its turn comes.
void Renderer::MakeOwn(Ref<Material>& slot) {
    if (!slot || std::ranges::find(copies, slot) != copies.end()) return;
    slot = slot->Copy();
    copies.push_back(slot);
}

Placement Renderer::GetPlacement() const {
    return {.bounds = WorldBounds(),
            .layer = Owner().Layer(),
            .sortingOrder = sortingOrder,
            .shadowCasting = shadowCasting,
            .receivesShadows = receivesShadows,
            .lightmapIndex = lightmapIndex,
            .lightmapScaleOffset = lightmapScaleOffset};
}

void Renderer::Prefetch(int stage) const {
    // Each stage follows one link: the renderer, its object, and the transform that the object points to.
    static_assert(PrefetchStages == 3);
    // The stages depend on each other from the highest number down: finding the object reads this
    // renderer, and finding the transform reads the object.
    if (stage == 2) PrefetchBytes(this, sizeof(Renderer));
    if (stage == 1) PrefetchBytes(&Owner(), sizeof(SceneObject));
    if (stage == 0) PrefetchBytes(&GetTransform(), sizeof(Transform));
}

void Renderer::AddMesh(Ref<Mesh> mesh, const Mat4& objectToWorld, std::vector<Drawing>& drawings) const {
    if (!mesh) return;
    const int lastSubmesh = mesh->SubmeshCount() - 1;
    // The materials set the number of drawings. Three materials on two submeshes draw submeshes 0,
    // 1 and 1; one material on three submeshes draws only the first.
    for (int slot = 0; slot < std::ssize(sharedMaterials); ++slot) {
        // The call points at `properties` instead of copying them, so the renderer has to outlive
        // the drawings, and a change made before they are used still shows.
        const DrawCall call{.mesh = mesh,
                            .material = sharedMaterials[slot],
                            .submesh = std::min(slot, lastSubmesh),
                            .properties = &properties};
        drawings.push_back({call, objectToWorld});
    }
}

void Renderer::OnEnable() {
    SetListed(true);
}

void Renderer::OnDisable() {
    SetListed(false);
}

void Renderer::OnDestroy() {
    // Someone else may have destroyed a copy earlier, so each is checked first.
    for (const Ref<Material>& copy : copies) DestroyIfAlive(copy);
}

void Renderer::OnVisibilityChanged(bool visible) {
    EmitGuarded(visibilityChanged, visible);
}

}  // namespace engine
