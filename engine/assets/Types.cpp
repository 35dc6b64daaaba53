/*
 * Registers the asset types with reflection, the loaders and cooks for texts, templates and
 * scenes, and two sources of scenes. A scene source gets a name, searches either the built-in sets
 * or the open bundles, and builds the first match. It answers with none when nothing has that
 * name. The scene types are registered before the types here.
 */
#include "engine/assets/Types.h"

#include <algorithm>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSet.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Recompression.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Types.h"

namespace engine {
namespace {

void RegisterKinds() {
    // One loader serves all five extensions. It ignores the resolver, because a text names no
    // other assets.
    const AssetLoader loadText = [](std::string bytes, const AssetResolver&) {
        return Create<TextAsset>(std::move(bytes));
    };
    for (const char* extension : {".txt", ".lua", ".csv", ".xml", ".bytes"}) {
        RegisterAssetKind<TextAsset>(extension, loadText);
    }
    RegisterAssetCook(".json", [](AssetSource& source) {
        Json::Parse(
            source.Bytes());  // Throws with the line of a slip that would otherwise show only in the game.
        // The parsed value is dropped and the source's own bytes are stored, so formatting and key
        // order stay as written.
        source.Add<TextAsset>(source.Name(), source.Bytes());
    });
    RegisterAssetKind<Template>(".template.json", [](const std::string& json, const AssetResolver& resolver) {
        return Template::FromJson(Json::Parse(json), resolver);
    });
    RegisterAssetKind<SceneAsset>(".scene.json", [](const std::string& json, const AssetResolver& resolver) {
        return Create<SceneAsset>(Json::Parse(json), resolver);
    });
    // Only a loader, with no file extension: a manifest is read from its stored form.
    RegisterAssetLoader(TypeOf<BundleManifest>(), [](const std::string& json, const AssetResolver& resolver) {
        return LoadStoredAsset(TypeOf<BundleManifest>(), json, resolver);
    });
}

// `index` must come from a search for SceneAsset in the same set, since the cast asset is used
// without a check.
std::vector<Ref<SceneObject>> BuildScene(AssetSet& set, std::size_t index) {
    return set.Require(index).As<SceneAsset>()->Build();
}

std::optional<SceneContent> FindBuiltInScene(const std::string& name) {
    for (const auto& set : BuiltInSets()) {
        if (const auto index = set->Find(name, TypeOf<SceneAsset>())) {
            const std::vector<std::size_t> scenes = set->FindAll(TypeOf<SceneAsset>());
            // The build index is the scene's position among the scenes of its own set, not among
            // all its assets. If the scenes sit at 2, 5 and 9, the one at 5 gets build index 1.
            const auto buildIndex = static_cast<int>(std::ranges::find(scenes, *index) - scenes.begin());
            return SceneContent{buildIndex, BuildScene(*set, *index)};
        }
    }
    return std::nullopt;
}

std::optional<SceneContent> FindBundledScene(const std::string& name) {
    for (const Ref<Bundle>& bundle : Bundle::All()) {
        if (const auto index = bundle->Assets()->Find(name, TypeOf<SceneAsset>())) {
            // Sets the roots alone, so the index keeps the default that SceneContent gives it.
            return SceneContent{.dormantRoots = BuildScene(*bundle->Assets(), *index)};
        }
    }
    return std::nullopt;
}

}  // namespace

void RegisterAssetsTypes() {
    // The state of Bundle stands for the whole function, so a later call does not add the kinds
    // and scene sources a second time.
    if (TypeOf<Bundle>().isRegistered) return;
    RegisterSceneTypes();

    RegisterEnum<Compression>(
        "Engine.Compression",
        {{"None", Compression::None}, {"Lzma", Compression::Lzma}, {"Lz4", Compression::Lz4}});
    RegisterEnum<LoadPriority>("Engine.LoadPriority",
                               {{"Low", LoadPriority::Low}, {"High", LoadPriority::High}});
    RegisterType<Bundle>("Engine.Bundle");
    RegisterType<BundleManifest>("Engine.BundleManifest");
    RegisterType<Resources>("Engine.Resources");
    RegisterType<TextAsset>("Engine.TextAsset");
    RegisterHiddenType<AssetRequest>("Engine.AssetRequest");
    RegisterHiddenType<BundleRequest>("Engine.BundleRequest");
    RegisterHiddenType<Recompression>("Engine.Recompression");
    RegisterHiddenType<SceneAsset>("Engine.SceneAsset");

    RegisterKinds();
    Scenes::AddSource(FindBuiltInScene);
    Scenes::AddSource(FindBundledScene);
}

}  // namespace engine
