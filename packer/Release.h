#pragma once

#include <functional>
#include <string>

#include "packer/GameFile.h"
#include "packer/GameSources.h"

namespace lumora {

using Report = std::function<void(const std::string& line)>;

/// Every resource file of one version by its path: the bundles, the loose files, the manifest, the script
/// bundle list, the pack lists and the version file.
FileMap BuildResourceFiles(const GameFile& game, const GameSources& sources, const Report& report);

/// The main list and each language's list of `files`, by their paths. Throws for a file of an unknown
/// language.
FileMap BuildAssetLists(const FileMap& files, const std::vector<std::string>& languages);

}  // namespace lumora
