#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/pipeline/Drawable.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that cameras draw while it is enabled. A subclass supplies `WorldBounds` and `AddDrawings`,
/// and calls this class's `OnEnable`, `OnDisable` and `OnDestroy` from its own.
class Renderer : public Component, public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    std::vector<Ref<Material>> sharedMaterials;  ///< One for each submesh; any more draw the last one again.
    PropertyBlock properties;                    ///< Over the materials' values, for this renderer only.
    int sortingOrder = 0;
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receivesShadows = true;
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    /// Raised at the end of a frame's drawing when the renderer has come into some camera's view or has left
    /// them all, and at once when it is disabled while in view.
    Signal<bool> visibilityChanged;

    /// The first material, or none.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// Replaces the shared material, or all of them, by copies that only this renderer uses, unless that was
    /// done before. The copies are destroyed with the renderer.
    Ref<Material> OwnMaterial();
    const std::vector<Ref<Material>>& OwnMaterials();

    virtual Bounds WorldBounds() const = 0;
    Placement GetPlacement() const override;
    void Prefetch(int stage) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnVisibilityChanged(bool visible) override;

    /// Appends one drawing of `mesh` for each material, with this renderer's properties.
    void AddMesh(Ref<Mesh> mesh, const Mat4& objectToWorld, std::vector<Drawing>& drawings) const;

private:
    void MakeOwn(Ref<Material>& slot);

    std::vector<Ref<Material>> copies;
};

}  // namespace engine
