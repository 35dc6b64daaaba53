#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Asset.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

/// The built-in resources: the game's builtin/ folder, which ships in the package, and below it the assets
/// that the engine has worked out itself. Main thread only.
class Resources {
public:
    /// The file in the package's read-only folder, which is opened at the first need.
    static constexpr const char* FileName = "builtin.bundle";

    static void Describe(TypeBuilder<Resources>& type);

    /// Takes a name such as "Language/CN", and gives the same asset for as long as that lives. None when
    /// there is no such resource, and with an error line when it cannot be loaded.
    static Ref<Object> Load(std::string_view name, const Type& type);

    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }

    /// For reading files that belong to no bundle: it finds built-in resources and the assets of open
    /// bundles.
    static AssetResolver Resolver();

    /// Releases one loaded asset. Its next load makes it anew.
    static void UnloadAsset(const Ref<Asset>& asset);

    /// Releases, at the start of the next frame, the assets of bundles that nothing refers to: no described
    /// field, no asset that is in use, no script and no listener of `ListingHeldAssets`.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    /// Makes assets that the engine has worked out itself, such as "Meshes/Quad", built-in resources. The
    /// game's builtin/ folder may replace them by name.
    static void AddCooked(const std::vector<CookedAsset>& assets);

    /// Takes the game's built-in resources from here instead of the package.
    static void UseArchive(std::shared_ptr<const BundleArchive> archive);
};

}  // namespace engine
