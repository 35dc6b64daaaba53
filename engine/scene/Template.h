#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Json;

/// A dormant hierarchy to make copies of. It owns that hierarchy; the copies do not depend on it.
class Template : public Asset {
public:
    static void Describe(TypeBuilder<Template>& type);

    /// From the JSON of SceneFile.h. Throws for bad content.
    static Ref<Template> FromJson(const Json& json, const AssetResolver& assets = {});

    explicit Template(Ref<SceneObject> dormantRoot) : root(dormantRoot) {}

    Ref<SceneObject> Root() const { return root; }
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const { return root->Clone(parent); }

protected:
    void OnDestroy() override { DestroyIfAlive(root); }

private:
    Ref<SceneObject> root;
};

}  // namespace engine
