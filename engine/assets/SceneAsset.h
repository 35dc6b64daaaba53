#pragma once

#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A scene file, read but not yet built.
class SceneAsset : public Asset {
public:
    static void Describe(TypeBuilder<SceneAsset>& /*type*/) {}

    /// Throws unless `scene` has an array of "objects".
    SceneAsset(Json scene, AssetResolver resolver);

    /// Makes the dormant roots, and loads the assets that they name. Throws for bad content.
    std::vector<Ref<SceneObject>> Build() const;

private:
    Json scene;
    AssetResolver resolver;
};

}  // namespace engine
