#pragma once

#include <span>

#include "engine/graphics/Mesh.h"

namespace engine {

/// Makes `posed` a mesh without bones that is `source` as its bones move it. `bones` holds for each bone the
/// way from the mesh at rest to the pose. A weight on a bone beyond the list leaves its share of the vertex
/// at rest, and a mesh without weights follows the first bone.
void Skin(const MeshData& source, std::span<const Mat4> bones, MeshData& posed);

/// For each bone, the box around the vertices at rest that it moves; none where it moves none.
std::vector<std::optional<Bounds>> MeasureBones(const MeshData& source);

}  // namespace engine
