#pragma once

#include "engine/graphics/Mesh.h"

namespace engine {

/// The geometry of `Mesh::Quad`, `Mesh::Cube` and `Mesh::Sphere`, with normals and texture coordinates.
MeshData QuadShape();
MeshData CubeShape();
MeshData SphereShape();

}  // namespace engine
