#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/settings/BuildSettings.h"
#include "client/resources/bundles/AssetLists.h"

namespace lumora {

/// Paths of resource files in which "*" stands for any run of characters.
struct PathPatterns {
    std::vector<std::string> patterns;

    bool Match(std::string_view path) const;
};

/// The content of game.json.
struct GameFile {
    struct Pack {
        std::string name;
        PathPatterns files;
    };

    /// Throws an error that names the file and the field.
    static GameFile Read(const std::filesystem::path& path);

    VersionInfo version;
    std::vector<Pack> packs;  ///< One for each item of `PackInfo`.
    PathPatterns firstSmallPack;
    PathPatterns package;  ///< What ships besides the files that every package has.
    BuildSettings build;
};

}  // namespace lumora
