/*
 * Registers the line's fields and chooses the mesh's matrix: identity when the points are already
 * in the world, otherwise the one of the object.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("positions", &LineRenderer::positions, Stored | Scripted)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace, Stored | Scripted);
}

Mat4 LineRenderer::MeshToWorld() const {
    return useWorldSpace ? Mat4() : GetTransform().LocalToWorld();
}

}  // namespace engine
