#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Lists what a chunk draws with, for tools, and logs what is missing.
class SceneNodeAssets : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneNodeAssets>& type);

    std::vector<engine::Ref<engine::Mesh>> meshs;  ///< Tools spell it so.
    std::vector<engine::Ref<engine::Material>> materials;
    std::vector<engine::Ref<engine::Texture>> textures;
    bool loaded = false;  ///< Nothing here sets it.

protected:
    void OnCreate() override;

private:
    void CollectMeshes();
    template <class RendererType>
    void CollectMaterials(std::string_view kind);
    void CollectTextures();
};

}  // namespace lumora
