/*
 * Registers the chunk record for reflection, so that it can be stored and used by scripts; one
 * built through the registered constructor loses its height as well.
 */
#include "client/world/streaming/SceneNode.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {

void SceneNode::Describe(TypeBuilder<SceneNode>& type) {
    type.Constructor<std::string, std::string, Vec3>()
        .Field("chunkName", &SceneNode::chunkName, Stored | Scripted)
        .Field("name", &SceneNode::name, Stored | Scripted)
        .Field("position", &SceneNode::position, Stored | Scripted)
        .Method("GetPosition", &SceneNode::GetPosition);
}

}  // namespace lumora
