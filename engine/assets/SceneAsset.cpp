/*
 * Keeps parsed scene JSON together with the resolver for the assets that it names, so that objects
 * can be built from it later.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/base/Error.h"
#include "engine/scene/SceneFile.h"

namespace engine {

SceneAsset::SceneAsset(Json scene, AssetResolver resolver)
    : scene(std::move(scene)), resolver(std::move(resolver)) {
    // Needs `this->`, because the parameter of the same name has already been moved from.
    if (!this->scene["objects"].IsArray())
        throw Error("objects: a scene lists its roots in an array of this name");
}

std::vector<Ref<SceneObject>> SceneAsset::Build() const {
    return BuildObjects(scene["objects"].Items(), resolver);
}

}  // namespace engine
