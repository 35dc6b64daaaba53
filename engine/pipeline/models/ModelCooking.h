#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/base/Signal.h"
#include "engine/pipeline/models/Model.h"

namespace engine {

/// A model while it is cooked. "Hero.glb" becomes the template "Hero", and its meshes, materials and embedded
/// pictures become "Hero/NAME".
struct ModelCooking {
    /// Raised before the template is written, for the folders above this one to add what they know.
    static inline Signal<ModelCooking&> extending;

    AssetSource& source;
    const Model& model;
    /// For each node, its "components" in the template. One with a mesh starts with a "MeshRenderer".
    std::vector<Json> components;
    Json rootComponents = Json::Object();

    /// The name of an asset that is part of the model.
    std::string PartName(const std::string& part) const { return source.Name() + "/" + part; }
};

/// The kinds ".glb" and ".gltf", the loader of meshes, and the built-in meshes.
void RegisterModelKinds();

}  // namespace engine
