/*
 * Cooks source folders into uncompressed bundle archives and opens them, so that tests load assets
 * through the engine's own bundle classes. Load goes through Require, which calls Open to cook the
 * bundle, open those it refers to and bake its scenes. Built-in resources take a shorter way:
 * UseBuiltIns cooks builtin/ and hands the archive to Resources.
 */
#include "tests/support/content/TestContent.h"

#include "engine/assets/AssetSet.h"
#include "engine/assets/Cooking.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SceneBake.h"
#include "engine/assets/Types.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

std::shared_ptr<const BundleArchive> Archive(const std::string& name,
                                             const std::vector<CookedAsset>& assets) {
    return std::make_shared<BundleArchive>(WriteBundleArchive(name, assets, Compression::None));
}

}  // namespace

// `folder` is initialised from `temporary`, so `temporary` must stay declared before it in the
// class.
TestContent::TestContent() : folder(temporary.Path()) {
    RegisterAssetsTypes();
}

TestContent::TestContent(std::filesystem::path gameFolder) : folder(std::move(gameFolder)) {
    RegisterAssetsTypes();
    const Json game = Json::Parse(ReadFile(folder / "game.json"));
    for (const auto& [name, layer] : game["layers"].Members())
        Layers::Define(static_cast<int>(layer.AsInteger()), name);
    UseBuiltIns();
}

void TestContent::Write(const std::string& path, std::string_view bytes) {
    temporary.Write(path, bytes);
    if (path.starts_with("builtin/")) UseBuiltIns();
}

void TestContent::UseBuiltIns() const {
    Resources::UseArchive(Archive("builtin", CookFolder(folder / "builtin", UnknownFiles::Skipped)));
}

Ref<Bundle> TestContent::Open(const std::string& bundleName) const {
    if (const Ref<Bundle> open = Bundle::Find(bundleName)) return open;
    const std::filesystem::path sources = folder / "bundles" / bundleName;
    if (!FolderExists(sources)) throw Error("there is no folder {}", sources.string());

    std::vector<CookedAsset> assets = CookFolder(sources, UnknownFiles::Skipped);
    const Ref<Bundle> unbaked = Bundle::Open(Archive(bundleName, assets));
    // This bundle is already open here, so when a dependency refers back to it, Bundle::Find ends
    // the recursion.
    for (const std::string& dependency : ReferredBundles(assets)) Open(dependency);
    if (unbaked->Assets()->FindAll(TypeOf<SceneAsset>()).empty()) return unbaked;

    BakeScenes(assets, *unbaked, sources);
    // The archive opened first holds the scenes as they were before baking. It is unloaded, and a
    // second archive of the same name is made from `assets` after the bake.
    unbaked->Unload(false);
    return Bundle::Open(Archive(bundleName, assets));
}

Ref<Object> TestContent::Require(const std::string& bundleName, const std::string& assetName,
                                 const Type& type) const {
    // Open returns a bundle that is already open without cooking it again, so files written after
    // the first load of a bundle are not picked up while it stays open.
    AssetSet& assets = *Open(bundleName)->Assets();
    const std::optional<std::size_t> index = assets.Find(assetName, type);
    if (!index) throw Error("{} has no {} \"{}\"", bundleName, type.name, assetName);
    assets.Require(*index);
    return assets.Load(*index, type);
}

}  // namespace engine
