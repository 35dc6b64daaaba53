#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/BundleArchive.h"

namespace lumora {

/// File contents by path. Sorted, so that everything made from it has one order.
using FileMap = std::map<std::string, std::string>;

struct CookedBundle {
    std::filesystem::path folder;  ///< Of its sources.
    std::vector<engine::CookedAsset> assets;
};

/// A game folder, cooked.
struct GameSources {
    std::map<std::string, CookedBundle> bundles;  ///< Script bundles too.
    CookedBundle builtIn;
    FileMap looseFiles;                  ///< The files of bundles/ that lie in no bundle's folder.
    std::vector<std::string> languages;  ///< The codes that have start-up texts.
};

/// Cooks builtin/, bundles/ and scripts/, bakes the scenes, and checks that every asset loads and every
/// script compiles. Throws an error that names the file.
GameSources CookGame(const std::filesystem::path& game, std::uint8_t scriptByteOffset);

/// Raises every byte by `offset`, modulo 256.
std::string Scrambled(std::string bytes, std::uint8_t offset);

}  // namespace lumora
