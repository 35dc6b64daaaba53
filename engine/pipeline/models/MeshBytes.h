#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Mesh.h"

/// A mesh in a bundle: the lists of `MeshData` in their order, each as a 32-bit count and its elements as
/// they lie in a little-endian memory.
namespace engine {

std::string WriteMeshBytes(const MeshData& data);
/// Throws unless the bytes are exactly one valid mesh.
MeshData ReadMeshBytes(std::string_view bytes);

}  // namespace engine
