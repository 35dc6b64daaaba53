#pragma once

#include "engine/pipeline/models/GltfAccessors.h"
#include "engine/pipeline/models/Model.h"

namespace engine::gltf {

/// Between glTF's right-handed space and the engine's.
inline const Vec3 Mirror{-1, 1, 1};

/// Joins the primitives of a mesh into one mesh with a submesh for each. It comes without a name.
Model::Geometry ReadMesh(const tinygltf::Model& file, int index);

}  // namespace engine::gltf
