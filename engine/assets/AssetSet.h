#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/scene/Asset.h"

namespace engine {

/// The assets of one archive, found by name and made once each: what bundles and the built-in resources
/// share.
class AssetSet : public std::enable_shared_from_this<AssetSet> {
public:
    /// The assets of a `Releasable` set go when nothing uses them.
    enum class Keeping { Releasable, Lasting };

    AssetSet(std::shared_ptr<const BundleArchive> archive, Keeping keeping);

    const std::shared_ptr<const BundleArchive>& Archive() const { return archive; }

    /// An index into the archive's entries. A whole path goes before the last part of one.
    std::optional<std::size_t> Find(std::string_view name, const Type& wanted) const;
    std::vector<std::size_t> FindAll(const Type& wanted) const;

    bool IsLoaded(std::size_t index) const { return static_cast<bool>(slots[index].asset); }

    /// Throws for bad content. `bytes` are the entry's, when the caller has decoded them already.
    Ref<Asset> Require(std::size_t index, std::optional<std::string> bytes = {});

    /// `Require` that logs an error and gives none for it. A template that is wanted as a scene object gives
    /// its root.
    Ref<Object> Load(std::size_t index, const Type& wanted, std::optional<std::string> bytes = {});

    /// Makes all that the entry would make in a game, and throws for bad content.
    void Check(std::size_t index);

    void DestroyLoaded();

private:
    struct Slot {
        const Type* type = nullptr;  ///< Null for a type that this program lacks.
        Ref<Asset> asset;
        bool isLoading = false;
    };

    bool Fits(std::size_t index, const Type& wanted) const;
    std::optional<std::size_t> FindKey(const std::string& key, const Type& wanted) const;
    Ref<Asset> Make(std::size_t index, std::string bytes);

    std::shared_ptr<const BundleArchive> archive;
    Keeping keeping;
    std::vector<Slot> slots;
    std::unordered_map<std::string, std::vector<std::size_t>> indicesByKey;
};

/// The sets of the built-in resources, in the order of searching.
std::vector<std::shared_ptr<AssetSet>> BuiltInSets();

/// Finds what a file of `home`, which may be null, names. None when it is missing; throws when it is bad.
Ref<Asset> ResolveAssetName(AssetSet* home, std::string_view name, const Type& wanted);

/// The bundle that a reference such as "world/rocks.ab:Stone" names; empty for any other text.
std::string_view BundleOfReference(std::string_view reference);

}  // namespace engine
