/*
 * Sends source files to the cook of their extension and cooked assets to the loader of their type,
 * through two tables that live as long as the program. Registration fills the tables and has to
 * come first: a file or type that is not in them makes cooking or loading throw. The way from JSON
 * to an asset is here as well, for kinds that are stored as described members.
 */
#include "engine/assets/AssetKinds.h"

#include <map>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/reflect/Storage.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

struct Kinds {
    // Keys are in lower case. `std::less<>` allows a search by `string_view` without building a
    // string.
    std::map<std::string, AssetCook, std::less<>> cooks;
    // Found by the exact type, so a loader registered for a base class does not serve the types
    // derived from it.
    std::map<const Type*, AssetLoader> loaders;
};

}  // namespace

void RegisterAssetCook(std::string_view extension, AssetCook cook) {
    // A second cook for the same extension replaces the first.
    Immortal<Kinds>().cooks.insert_or_assign(ToLower(extension), std::move(cook));
}

void RegisterAssetLoader(const Type& type, AssetLoader loader) {
    Immortal<Kinds>().loaders.insert_or_assign(&type, std::move(loader));
}

Ref<Asset> LoadStoredAsset(const Type& type, std::string_view json, const AssetResolver& resolver) {
    if (!type.makeObject || !type.Is(TypeOf<Asset>()))
        throw Error("a {} cannot be read from a file", type.name);
    // Parsed before the object is made, so malformed JSON leaves nothing to clean up.
    const Json fields = Json::Parse(json);
    const Ref<Object> asset = Adopt(type.makeObject());
    try {
        ReadFields(asset.Id(), fields, {AssetReferences(resolver)});
    } catch (...) {
        // An asset whose fields could not all be read is destroyed before the error goes on to the
        // caller.
        asset->Destroy();
        throw;
    }
    return asset.As<Asset>();
}

std::string_view SourceExtension(std::string_view path) {
    const auto& cooks = Immortal<Kinds>().cooks;
    // Only the last part of the path counts, so dots in folder names are ignored. Without a slash
    // `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    const std::string fileName = ToLower(path.substr(path.rfind('/') + 1));
    // Goes from the first dot to the last, hence from the longest ending to the shortest:
    // "Stone.material.json" is tried as ".material.json" and then as ".json".
    for (auto dot = fileName.find('.'); dot != std::string::npos; dot = fileName.find('.', dot + 1)) {
        const auto found = cooks.find(std::string_view(fileName).substr(dot));
        // The result views the key in the table, not the local `fileName`, so it stays valid after
        // the return.
        if (found != cooks.end()) return found->first;
    }
    return {};
}

void CookAsset(AssetSource& source) {
    const std::string_view extension = SourceExtension(source.Path());
    if (extension.empty()) throw Error("no kind of asset has this file's extension");
    Immortal<Kinds>().cooks.find(extension)->second(source);
}

Ref<Asset> LoadCookedAsset(CookedAsset cooked, const AssetResolver& resolver) {
    const auto& loaders = Immortal<Kinds>().loaders;
    // An unknown type name gives a null type, which is never a key, and so ends in the error
    // below.
    const auto loader = loaders.find(Type::Find(cooked.type));
    if (loader == loaders.end()) throw Error("assets of the type \"{}\" cannot be loaded", cooked.type);
    const Ref<Asset> asset = loader->second(std::move(cooked.bytes), resolver);
    // "Hero/Walk" gives the name "Walk"; a name without a slash is taken whole.
    if (asset->Name().empty()) asset->SetName(cooked.name.substr(cooked.name.rfind('/') + 1));
    return asset;
}

}  // namespace engine
