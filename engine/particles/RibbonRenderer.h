#pragma once

#include "engine/particles/FacingRenderer.h"

namespace engine {

/// What trails and lines share: a band through points, with a width and a colour along its length.
class RibbonRenderer : public FacingRenderer, public RibbonStyle {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    /// From the start to the end, in the space of a baked mesh.
    virtual std::span<const Vec3> Points() const = 0;

    Bounds WorldBounds() const override;

protected:
    void AppendGeometry(MeshData& mesh, const Viewpoint& viewpoint) const override;
};

}  // namespace engine
