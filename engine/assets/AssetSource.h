#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/reflect/Type.h"

namespace engine {

/// A source file of a game folder while it is cooked into assets.
class AssetSource {
public:
    /// `path` is relative to `folder`, the folder of a bundle or of the built-in resources.
    AssetSource(std::filesystem::path folder, std::string path, std::string bytes);

    /// Within the bundle's folder: "icons/Sword.png".
    const std::string& Path() const { return path; }
    /// The path without its extension, which names the asset: "icons/Sword".
    const std::string& Name() const { return name; }
    const std::string& Bytes() const { return bytes; }

    /// Adds an asset that the loader of `T` will read from `cookedBytes`. Assets of different types may share
    /// a name. The parts of a source are named below it: "Hero/Walk" is a clip of "Hero.glb".
    template <class T>
    void Add(std::string assetName, std::string cookedBytes) {
        assets.push_back({std::move(assetName), TypeOf<T>().name, std::move(cookedBytes), path});
    }

    /// Reads a file by its path from this source's own folder. None when it is missing.
    std::optional<std::string> ReadBeside(std::string_view relativePath) const;
    /// The same for a file that belongs to this source, such as its settings, and is no asset by itself.
    std::optional<std::string> TakeBeside(std::string_view relativePath);
    /// The files at any depth of a folder beside this source, sorted, as paths for the two functions above.
    std::vector<std::string> ListBeside(std::string_view relativeFolder) const;

    std::vector<CookedAsset>& Assets() { return assets; }
    const std::vector<std::string>& TakenPaths() const { return takenPaths; }

private:
    std::string PathBeside(std::string_view relativePath) const;

    std::filesystem::path folder;
    std::string path;
    std::string name;
    std::string bytes;
    std::vector<CookedAsset> assets;
    std::vector<std::string> takenPaths;
};

}  // namespace engine
