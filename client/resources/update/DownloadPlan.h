#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/resources/bundles/AssetLists.h"

// The rules that decide which files an update downloads. They touch neither the disk nor the network.

namespace lumora {

/// Whether the two versions call for an update. It only tells equal from different, so a server that went
/// back to an older version is followed too. Without a local version: yes; else without a server one: no.
bool VersionsDiffer(std::string_view local, std::string_view server);

/// The download levels that an item of `PackInfo` such as "11-30" covers.
struct PackLevels {
    int lower = 0;
    int upper = 0;
};
std::optional<PackLevels> ParsePackLevels(std::string_view item);

struct PackChoice {
    std::string name;
    bool onlyCached = false;  ///< Keep the files that are there up to date, and fetch no others.

    bool operator==(const PackChoice&) const = default;
};

/// The packs that a player of `level` needs, and the next one. A malformed item is logged and skipped.
std::vector<PackChoice> ChoosePacks(std::string_view packInfo, int level, bool isSmallPackage);

/// The path of the same per-language file in the language `langKey`.
std::string GetPathMultiLangKey(const std::string& input, std::string_view langKey);

/// What an update compares: the main list and the list of the current language, here and on the server.
struct UpdateLists {
    AssetInfoTable _localAssetInfoDic;
    AssetInfoTable _localMLAssetInfoDic;
    AssetInfoTable _serverAssetInfoDic;
    AssetInfoTable _serverMLAssetInfoDic;
};

/// The paths that an update checks: those of the packs, every file held so far, the version files and the
/// script bundles. Each stands once, and the version file last.
std::vector<std::string> PathsToCheck(std::vector<std::string> packPaths, const UpdateLists& lists,
                                      std::string_view packInfo, std::string_view language);

/// The paths that a full package checks: the whole main list, the version file last.
std::vector<std::string> CheckDownloadFullPack(const AssetInfoTable& serverMain);

struct DownloadPlan {
    std::deque<AssetUpdateInfo> files;  ///< The server's entries, in the order of downloading.
    std::int64_t totalSize = 0;
    int refused =
        0;  ///< Entries left out, with an error line, for an unsafe path or a size that is no number.
};

/// The files among `paths` that the server has in another state than the local lists say.
DownloadPlan PlanDownloads(const std::vector<std::string>& paths, const UpdateLists& lists);

/// Drops the local entries that the server no longer lists, and counts them. Their files stay.
std::size_t DeleteLowVersionRes(UpdateLists& lists);

/// The megabytes that the language prompt and the progress line show for a download: about half of it.
double ShownMegabytes(std::int64_t bytes);

}  // namespace lumora
