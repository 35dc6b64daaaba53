#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetSource.h"
#include "engine/reflect/Ref.h"
#include "engine/scene/Asset.h"

/// The kinds of assets, which each folder registers after its types.
///
/// A source file is *cooked* by the packer into the bytes of one or more assets, and each of those is
/// *loaded* by the loader of its type. The packer checks content by loading everything that it cooked, so a
/// loader must not need GL. Both steps report bad content by throwing an error that names the field; the
/// caller adds the file.
///
/// An asset names another as "Stone" (in the same bundle, else built in), "world/rocks.ab:Stone" or
/// "builtin:Stone". Loaders pass such names to the resolver as they stand.
namespace engine {

using AssetCook = std::function<void(AssetSource& source)>;
/// An asset that comes back without a name is named after the last part of its path.
using AssetLoader = std::function<Ref<Asset>(std::string bytes, const AssetResolver& resolver)>;

/// Of several extensions that fit a file the longest wins, so ".material.json" goes before ".json".
void RegisterAssetCook(std::string_view extension, AssetCook cook);
void RegisterAssetLoader(const Type& type, AssetLoader loader);

/// A kind whose source file is stored as it is.
template <class T>
void RegisterAssetKind(std::string_view extension, AssetLoader loader) {
    RegisterAssetCook(extension, [](AssetSource& source) { source.Add<T>(source.Name(), source.Bytes()); });
    RegisterAssetLoader(TypeOf<T>(), std::move(loader));
}

/// Makes an asset of a described type from a JSON object of its `Stored` members.
Ref<Asset> LoadStoredAsset(const Type& type, std::string_view json, const AssetResolver& resolver);

/// A kind whose source file is such an object.
template <class T>
void RegisterStoredAssetKind(std::string_view extension) {
    RegisterAssetKind<T>(extension, [](const std::string& json, const AssetResolver& resolver) {
        return LoadStoredAsset(TypeOf<T>(), json, resolver);
    });
}

/// The registered extension that fits a file's name, whatever its case; empty when there is none.
std::string_view SourceExtension(std::string_view path);

/// Runs the cook of the source's extension. Throws when there is none.
void CookAsset(AssetSource& source);

/// Runs the loader of the asset's type. Throws when there is none.
Ref<Asset> LoadCookedAsset(CookedAsset cooked, const AssetResolver& resolver);

}  // namespace engine
