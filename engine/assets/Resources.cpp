/*
 * Keeps the built-in asset sets for the whole run and looks names up in them. The game's set comes
 * from UseArchive or, failing that, from the package at the first lookup; the engine's own sets
 * are added by AddCooked. BuiltInSets puts the game's set in front, which is how it overrides the
 * others.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetSet.h"
#include "engine/assets/UnusedAssets.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/device/Locations.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/HeldAssets.h"

namespace engine {
namespace {

struct BuiltIns {
    std::shared_ptr<AssetSet> game;
    // Remembered so that a damaged file is not read, and its error not logged, at each later
    // lookup.
    bool isPackageDamaged = false;
    std::vector<std::shared_ptr<AssetSet>> embedded;
};

std::shared_ptr<AssetSet> LastingSet(std::shared_ptr<const BundleArchive> archive) {
    return std::make_shared<AssetSet>(std::move(archive), AssetSet::Keeping::Lasting);
}

void OpenPackagedResources(BuiltIns& builtIns) {
    // A missing file is not remembered, so it is looked for again next time.
    if (builtIns.isPackageDamaged || !PackagedFileExists(Resources::FileName)) return;
    try {
        builtIns.game = LastingSet(std::make_shared<BundleArchive>(ReadPackagedFile(Resources::FileName)));
    } catch (const Error& error) {
        Log::Error("The package's {} cannot be opened: {}", Resources::FileName, error.what());
        builtIns.isPackageDamaged = true;
    }
}

}  // namespace

std::vector<std::shared_ptr<AssetSet>> BuiltInSets() {
    auto& builtIns = Immortal<BuiltIns>();
    if (!builtIns.game) OpenPackagedResources(builtIns);
    // A copy, so a caller can go through it while sets are added or replaced.
    std::vector<std::shared_ptr<AssetSet>> sets = builtIns.embedded;
    if (builtIns.game) sets.insert(sets.begin(), builtIns.game);
    return sets;
}

void Resources::Describe(TypeBuilder<Resources>& type) {
    type.StaticMethod("Load",
                      [](const std::string& name, const Type* wanted) {
                          // Without a type, a script gets an asset of whatever kind has the name.
                          return Load(name, wanted ? *wanted : TypeOf<Asset>());
                      })
        .StaticMethod("UnloadAsset", &Resources::UnloadAsset)
        .StaticMethod("UnloadUnusedAssets", &Resources::UnloadUnusedAssets);
}

Ref<Object> Resources::Load(std::string_view name, const Type& type) {
    for (const auto& set : BuiltInSets()) {
        // The first set that knows the name decides. If its load gives none, later sets are not
        // tried.
        if (const auto index = set->Find(name, type)) return set->Load(*index, type);
    }
    return {};
}

AssetResolver Resources::Resolver() {
    return
        [](const std::string& name, const Type& wanted) { return ResolveAssetName(nullptr, name, wanted); };
}

void Resources::UnloadAsset(const Ref<Asset>& asset) {
    DestroyIfAlive(asset);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    FrameLoop::Post([operation] {
        Guarded([] {
            std::vector<ObjectId> held;
            // Listeners add the ids they hold through the pointer, before the list is handed on.
            ListingHeldAssets().Emit(&held);
            ReleaseUnusedAssets(std::move(held));
        });
        operation->Complete();
    });
    return operation;
}

void Resources::AddCooked(const std::vector<CookedAsset>& assets) {
    // Packed and opened again in memory, so the engine's own assets load through the same kind of
    // set as the game's.
    auto archive =
        std::make_shared<BundleArchive>(WriteBundleArchive("the engine", assets, Compression::None));
    Immortal<BuiltIns>().embedded.push_back(LastingSet(std::move(archive)));
}

void Resources::UseArchive(std::shared_ptr<const BundleArchive> archive) {
    // Null drops the game's set, and the next lookup turns to the package again unless that was
    // found damaged.
    Immortal<BuiltIns>().game = archive ? LastingSet(std::move(archive)) : nullptr;
}

}  // namespace engine
