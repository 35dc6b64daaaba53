/*
 * Finds the assets of an archive by name and type, makes each on first demand and keeps it in a
 * slot with the same index as its archive entry. `Find` gives an index, `Require` turns it into an
 * asset through the registered loader, and `Load` does the same but logs errors. While a loader
 * runs, the names it meets go through `ResolveAssetName`, which may come back to `Require` of this
 * set or another. A flag in each slot and one shared depth counter stop references that run in
 * circles or too deep.
 */
#include "engine/assets/AssetSet.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/UnusedAssets.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr std::string_view BuiltInPrefix = "builtin:";

/// Keeps a chain of assets that each name the next from using up the stack.
constexpr int MaxNesting = 32;
// Shared by all sets, so a chain that crosses from one bundle into another still counts as one
// chain.
int nesting = 0;

/// Marks an asset as being loaded for as long as it lives.
class Loading {
public:
    explicit Loading(bool& isLoading) : isLoading(isLoading) {
        // Both checks come before any change. A constructor that throws gets no destructor call,
        // so the mark and the count of the outer load stay as they were.
        if (isLoading) throw Error("it refers to itself");
        if (nesting >= MaxNesting) throw Error("its references are nested too deeply");
        isLoading = true;
        ++nesting;
    }
    Loading(const Loading&) = delete;
    ~Loading() {
        isLoading = false;
        --nesting;
    }

private:
    bool& isLoading;
};

// Keeps missing apart from bad: no fitting entry gives an empty reference, while an entry that
// fails to load throws. Each level puts its name in front of the message, so a nested failure
// reads as a path: "Rock": "Stone": it refers to itself.
Ref<Asset> RequireFrom(AssetSet& set, std::string_view name, const Type& wanted) {
    const std::optional<std::size_t> index = set.Find(name, wanted);
    if (!index) return {};
    try {
        return set.Require(*index);
    } catch (const Error& error) {
        throw Error("\"{}\": {}", name, error.what());
    }
}

}  // namespace

// Two passes put whole names ahead of last parts in each list. With the entries "rocks/Stone" (0)
// and "Stone" (1), the key "stone" lists 1 and then 0, so "Stone" finds entry 1 first. Keys are in
// lower case, which makes searches ignore case.
AssetSet::AssetSet(std::shared_ptr<const BundleArchive> archive, Keeping keeping)
    : archive(std::move(archive)), keeping(keeping) {
    const auto& entries = this->archive->Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        slots.push_back({Type::Find(entries[index].type)});
        indicesByKey[ToLower(entries[index].name)].push_back(index);
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string& name = entries[index].name;
        const std::size_t slash = name.rfind('/');
        if (slash != std::string::npos) indicesByKey[ToLower(name.substr(slash + 1))].push_back(index);
    }
}

// A scene object is not an asset, so a request for one is met by a template, whose root `Load`
// then hands out. Entries of a type unknown to this program fit nothing.
bool AssetSet::Fits(std::size_t index, const Type& wanted) const {
    const Type* type = slots[index].type;
    if (!type) return false;
    return type->Is(&wanted == &TypeOf<SceneObject>() ? TypeOf<Template>() : wanted);
}

std::optional<std::size_t> AssetSet::FindKey(const std::string& key, const Type& wanted) const {
    const auto found = indicesByKey.find(key);
    if (found == indicesByKey.end()) return std::nullopt;
    // Assets of different types may share a name, so the first entry that also fits the type is
    // taken.
    for (const std::size_t index : found->second) {
        if (Fits(index, wanted)) return index;
    }
    return std::nullopt;
}

// Tries the name as given, then without a registered extension, so "icons/Sword.png" also finds
// "icons/Sword".
std::optional<std::size_t> AssetSet::Find(std::string_view name, const Type& wanted) const {
    const std::string key = ToLower(name);
    if (const auto index = FindKey(key, wanted)) return index;
    return FindKey(key.substr(0, key.size() - SourceExtension(key).size()), wanted);
}

std::vector<std::size_t> AssetSet::FindAll(const Type& wanted) const {
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (Fits(index, wanted)) indices.push_back(index);
    }
    return indices;
}

// The slot is filled only when `Make` succeeds; after an error it stays empty, and the next call
// tries again. An index outside the archive throws.
Ref<Asset> AssetSet::Require(std::size_t index, std::optional<std::string> bytes) {
    Slot& slot = slots.at(index);
    if (!slot.asset) {
        // Has to last through `Make`, because the loader's references can lead back to this slot.
        const Loading loading(slot.isLoading);
        slot.asset = Make(index, bytes ? std::move(*bytes) : archive->Read(index));
    }
    return slot.asset;
}

Ref<Asset> AssetSet::Make(std::size_t index, std::string bytes) {
    // A loader may keep the resolver, so it owns what it uses.
    const auto named = std::make_shared<std::vector<ObjectId>>();
    // Held weakly, so a loader that keeps the resolver does not keep the set alive. Once the set
    // is gone, names are looked up only in the bundles they state or among the built-in resources.
    // The set must be owned by a `shared_ptr` for this to work.
    const AssetResolver resolver = [home = weak_from_this(), named](const std::string& name,
                                                                    const Type& wanted) {
        const Ref<Asset> asset = ResolveAssetName(home.lock().get(), name, wanted);
        if (asset) named->push_back(asset.Id());
        return asset;
    };
    const BundleArchive::Entry& entry = archive->Entries()[index];
    const Ref<Asset> asset = LoadCookedAsset({entry.name, entry.type, std::move(bytes)}, resolver);
    // Comes after the loader, when `named` holds the assets it resolved while it ran.
    NoteLoadedAsset(asset.Id(), *named, keeping == Keeping::Releasable);
    return asset;
}

Ref<Object> AssetSet::Load(std::size_t index, const Type& wanted, std::optional<std::string> bytes) {
    try {
        const Ref<Asset> asset = Require(index, std::move(bytes));
        // Relies on an index that was found for the same `wanted`, since only then is the asset
        // sure to be a template.
        if (&wanted == &TypeOf<SceneObject>()) return asset.As<Template>()->Root();
        return asset;
    } catch (const std::exception& error) {
        Log::Error("The asset \"{}\" of {} cannot be loaded: {}", archive->Entries()[index].name,
                   archive->Name(), error.what());
        return {};
    }
}

void AssetSet::Check(std::size_t index) {
    // Loading a scene asset does not yet build its objects, so they are built here to bring out
    // errors and then destroyed.
    if (const auto scene = Require(index).As<SceneAsset>()) {
        for (const auto& root : scene->Build()) root->Destroy();
    }
}

void AssetSet::DestroyLoaded() {
    for (const Slot& slot : slots) DestroyIfAlive(slot.asset);
}

// Only the text before the first colon is tested, and it must have a bundle's extension.
// "builtin:Stone" therefore gives an empty result.
std::string_view BundleOfReference(std::string_view reference) {
    const std::size_t colon = reference.find(':');
    if (colon == std::string_view::npos) return {};
    const std::string_view bundle = reference.substr(0, colon);
    return Bundle::IsBundleName(bundle) ? bundle : std::string_view();
}

Ref<Asset> ResolveAssetName(AssetSet* home, std::string_view name, const Type& wanted) {
    if (const std::string_view bundleName = BundleOfReference(name); !bundleName.empty()) {
        const Ref<Bundle> bundle = Bundle::Find(bundleName);
        // A reference that states its bundle is looked up there alone: when the bundle is not open
        // or lacks the asset, the result is empty, with no search of the built-in sets. The 1
        // skips the colon.
        return bundle ? RequireFrom(*bundle->Assets(), name.substr(bundleName.size() + 1), wanted) : nullptr;
    }
    if (name.starts_with(BuiltInPrefix)) {
        // The prefix skips the home set, which allows a built-in asset to be reached when the home
        // set has one of the same name.
        name.remove_prefix(BuiltInPrefix.size());
    } else if (const Ref<Asset> own = home ? RequireFrom(*home, name, wanted) : nullptr) {
        return own;
    }
    for (const auto& set : BuiltInSets()) {
        if (const Ref<Asset> builtIn = RequireFrom(*set, name, wanted)) return builtIn;
    }
    return {};
}

}  // namespace engine
