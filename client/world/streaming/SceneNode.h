#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// The record of a chunk, or of one object in a chunk.
struct SceneNode {
    static void Describe(engine::TypeBuilder<SceneNode>& type);

    SceneNode() = default;
    /// The height is dropped.
    SceneNode(std::string chunkName, std::string name, engine::Vec3 position)
        : chunkName(std::move(chunkName)), name(std::move(name)), position(position.x, 0, position.z) {}

    std::string chunkName;  ///< Of the chunk's template.
    std::string name;       ///< An object's path below the scene's root; empty for a chunk.
    engine::Vec3 position;  ///< On the ground. For a chunk, the mean of its objects'.

    engine::Vec2 GetPosition() const { return {position.x, position.z}; }
};

/// Records that are told apart by identity.
using SceneNodeList = std::vector<std::shared_ptr<SceneNode>>;

}  // namespace lumora
