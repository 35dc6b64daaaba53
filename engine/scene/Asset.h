#pragma once

#include <functional>
#include <string>

#include "engine/reflect/Ref.h"

namespace engine {

/// Content that scene objects share: a texture, a mesh, a template. It is made with `Create`, belongs to
/// no scene, and lives until it is destroyed.
class Asset : public Object {
public:
    using Family = Asset;

    static void Describe(TypeBuilder<Asset>& type);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    void Destroy() override;

protected:
    /// The last moment at which a `Ref` finds this asset.
    virtual void OnDestroy() {}

private:
    std::string name;
    bool ending = false;
};

/// Finds the asset that a file names. It gives none, or throws, when there is no such asset.
using AssetResolver = std::function<Ref<Asset>(const std::string& name, const Type& wanted)>;

}  // namespace engine
