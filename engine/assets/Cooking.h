#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/BundleArchive.h"

namespace engine {

/// What becomes of a file whose extension no registered kind has.
enum class UnknownFiles { Refused, Skipped };

/// The files of a game folder at any depth, sorted, less the hidden ones. None when the folder is missing.
std::vector<std::string> ListSourceFiles(const std::filesystem::path& folder);

/// Cooks the source files of a bundle or of the built-in resources. Throws an error that names the bad file.
std::vector<CookedAsset> CookFolder(const std::filesystem::path& folder,
                                    UnknownFiles unknownFiles = UnknownFiles::Refused);

/// The bundles that the JSON of these assets refers to, sorted.
std::vector<std::string> ReferredBundles(const std::vector<CookedAsset>& assets);

}  // namespace engine
