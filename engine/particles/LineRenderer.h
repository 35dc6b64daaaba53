#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace engine {

/// A ribbon through given points. Baked meshes are in the space of those points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vec3> positions;
    bool useWorldSpace = true;  ///< Otherwise the positions and widths are in the object's space.

    std::span<const Vec3> Points() const override { return positions; }
    Mat4 MeshToWorld() const override;
};

}  // namespace engine
