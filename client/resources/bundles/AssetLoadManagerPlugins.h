#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/resources/bundles/AssetLists.h"

namespace lumora {

using Md5Table = tsl::ordered_map<std::string, std::string>;

/// The MD5 of each resource file in the package, by path. It is empty until the updater has read the packaged
/// list, and is never cleared. Files are stored under a name made from their MD5 when the build has a name
/// key.
Md5Table& PackagedAssetTable();

/// A path that the table has already keeps its MD5.
void AddPackagedAssets(const AssetInfoTable& packagedList);

/// The name in lower case, unless it is the manifest or the script bundle list, which keep their case.
std::string PackagedAssetKey(std::string_view name);

/// The MD5 under which a bundle is packaged: the table's entry for `PackagedAssetKey`.
std::optional<std::string> ChangeAssetPath(std::string_view name);

/// The name under which the package stores a file: its own, unless the build has a name key and the table its
/// MD5.
std::string PackagedName(const std::string& name);

class AssetLoadManagerPlugins {
public:
    /// The download folder of bundles, ending in "/".
    static std::string DownloadAssetPath();

    /// The table's entry for the name in lower case.
    static std::optional<std::string> ChangeAssetPath(std::string_view name);
};

}  // namespace lumora
