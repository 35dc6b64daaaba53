#include "client/resources/update/DownloadPlan.h"

#include <tsl/ordered_set.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::string_view LanguageFolder = "assets/art/language/";
constexpr std::string_view MainBundle = "main.assetbundle";

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    constexpr std::size_t MinParts = 2;
    constexpr std::size_t MaxParts = 4;
    std::vector<int> parts;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> part = ParseInt(piece);
        if (!part || *part < 0) return std::nullopt;
        parts.push_back(*part);
    }
    if (parts.size() < MinParts || parts.size() > MaxParts) return std::nullopt;
    return parts;
}

std::vector<std::string> PackItems(std::string_view packInfo) {
    std::vector<std::string> items = Split(packInfo, ';');
    std::erase(items, "");
    return items;
}

struct Pack {
    std::string name;
    PackLevels levels;
};

std::vector<Pack> ParsePacks(std::string_view packInfo) {
    std::vector<Pack> packs;
    for (std::string& item : PackItems(packInfo)) {
        if (const auto levels = ParsePackLevels(item)) {
            packs.push_back({std::move(item), *levels});
        } else {
            Log::Error("The pack \"{}\" of PackInfo is not two levels joined by \"-\"; it is skipped", item);
        }
    }
    return packs;
}

void CheckDownloadLuaPack(std::vector<std::string>& paths, const AssetInfoTable& serverMain,
                          std::string_view langKey) {
    for (const auto& [path, entry] : serverMain) {
        if (!path.starts_with(ScriptBundleFolder)) continue;
        if (Contains(path, "language_") && !Contains(path, langKey)) {
            Log::Info("其他语言LuaAB:{},不添加到更新列表!", path);
        } else {
            paths.push_back(path);
        }
    }
    paths.push_back(ScriptBundleListFile);
}

void AddLocalAssetUpdateInfos(std::vector<std::string>& paths, const UpdateLists& lists,
                              std::string_view langKey) {
    Log::Info("AddLocalAssetUpdateInfos _localAssetInfoDic.Count:{}", lists._localAssetInfoDic.size());
    for (const auto& [path, entry] : lists._localAssetInfoDic) paths.push_back(path);

    Log::Info("AddLocalAssetUpdateInfos _localMLAssetInfoDic.Count:{}", lists._localMLAssetInfoDic.size());
    for (const auto& [path, entry] : lists._localMLAssetInfoDic)
        paths.push_back(GetPathMultiLangKey(path, langKey));

    paths.push_back(fmt::format("{}{}/uilanguage.json", LanguageFolder, langKey));
}

void AddVersionFiles(std::vector<std::string>& paths, std::string_view packInfo) {
    for (const std::string& item : PackItems(packInfo)) paths.push_back(PackListFile(item));
    paths.push_back(ScriptBundleListBundle);
    paths.emplace_back(MainBundle);
}

std::vector<std::string> DistinctWithVersionFileLast(std::vector<std::string> paths) {
    // The set looks into `distinct`, which therefore gets all its room at once.
    std::vector<std::string> distinct;
    distinct.reserve(paths.size() + 1);
    tsl::ordered_set<std::string_view> seen = {VersionInfoFile};
    seen.reserve(paths.size() + 1);
    for (std::string& path : paths) {
        if (!seen.insert(distinct.emplace_back(std::move(path))).second) distinct.pop_back();
    }
    distinct.push_back(VersionInfoFile);
    return distinct;
}

const AssetUpdateInfo* Find(const AssetInfoTable& list, const std::string& path) {
    const auto found = list.find(path);
    return found == list.end() ? nullptr : &found->second;
}

struct EntryPair {
    const AssetUpdateInfo* local = nullptr;
    const AssetUpdateInfo* server = nullptr;
};

/// A file that is held already is only compared with the server's list of the same kind.
EntryPair FindEntries(const std::string& path, const UpdateLists& lists) {
    if (const auto* held = Find(lists._localAssetInfoDic, path))
        return {held, Find(lists._serverAssetInfoDic, path)};
    if (const auto* held = Find(lists._localMLAssetInfoDic, path))
        return {held, Find(lists._serverMLAssetInfoDic, path)};
    if (const auto* offered = Find(lists._serverAssetInfoDic, path)) return {nullptr, offered};
    return {nullptr, Find(lists._serverMLAssetInfoDic, path)};
}

void AddDownload(DownloadPlan& plan, const AssetUpdateInfo& entry) {
    const std::optional<std::int64_t> size = entry.SizeInBytes();
    if (!IsSafeRelativePath(entry.Path)) {
        Log::Error("The path \"{}\" leads outside the cache; it is refused", entry.Path);
        ++plan.refused;
    } else if (!size || *size > std::numeric_limits<std::int64_t>::max() - plan.totalSize) {
        Log::Error("The size \"{}\" of \"{}\" is no number of bytes; it is refused", entry.Size, entry.Path);
        ++plan.refused;
    } else {
        plan.files.push_back(entry);
        plan.totalSize += *size;
    }
}

/// Builds the table anew, since each erasure from an ordered table would cost as much.
std::size_t KeepListed(AssetInfoTable& local, const AssetInfoTable& server) {
    AssetInfoTable kept;
    kept.reserve(std::min(local.size(), server.size()));
    for (auto entry = local.begin(); entry != local.end(); ++entry) {
        if (server.contains(entry.key())) kept.emplace(entry.key(), std::move(entry.value()));
    }
    const std::size_t dropped = local.size() - kept.size();
    local = std::move(kept);
    return dropped;
}

}  // namespace

bool VersionsDiffer(std::string_view local, std::string_view server) {
    if (local.empty()) return true;
    if (server.empty()) return false;
    const auto localParts = ParseVersion(local);
    const auto serverParts = ParseVersion(server);
    return localParts && serverParts ? localParts != serverParts : local != server;
}

std::optional<PackLevels> ParsePackLevels(std::string_view item) {
    const std::vector<std::string> pieces = Split(item, '-');
    if (pieces.size() != 2) return std::nullopt;
    const std::optional<int> lower = ParseInt(pieces[0]);
    const std::optional<int> upper = ParseInt(pieces[1]);
    if (!lower || !upper) return std::nullopt;
    return PackLevels{*lower, *upper};
}

std::vector<PackChoice> ChoosePacks(std::string_view packInfo, int level, bool isSmallPackage) {
    if (level == 0) level = 1;
    const std::vector<Pack> packs = ParsePacks(packInfo);
    std::vector<PackChoice> chosen;
    for (std::size_t index = 0; index < packs.size(); ++index) {
        const Pack& pack = packs[index];
        if (pack.levels.lower > level) continue;

        const bool hasSmallPack = isSmallPackage && index == 0 && pack.levels.lower == 1;
        if (hasSmallPack) chosen.push_back({FirstSmallPack});
        chosen.push_back({.name = pack.name, .onlyCached = hasSmallPack});

        if (pack.levels.upper >= level && index + 1 < packs.size()) {
            chosen.push_back({.name = packs[index + 1].name, .onlyCached = true});
            break;
        }
    }
    return chosen;
}

std::string GetPathMultiLangKey(const std::string& input, std::string_view langKey) {
    for (auto at = input.find(LanguageFolder); at != std::string::npos;
         at = input.find(LanguageFolder, at + 1)) {
        const std::size_t codeStart = at + LanguageFolder.size();
        const std::size_t codeEnd = std::min(input.find('/', codeStart), input.size());
        if (codeEnd == codeStart) continue;
        return ReplaceAll(input, input.substr(at, codeEnd - at),
                          fmt::format("{}{}", LanguageFolder, langKey));
    }
    Log::Info("多语言资源未找到LangKey:" + input);
    return input;
}

std::vector<std::string> PathsToCheck(std::vector<std::string> packPaths, const UpdateLists& lists,
                                      std::string_view packInfo, std::string_view language) {
    const std::string langKey = ToLower(language);
    std::vector<std::string> paths = std::move(packPaths);
    AddLocalAssetUpdateInfos(paths, lists, langKey);
    AddVersionFiles(paths, packInfo);
    CheckDownloadLuaPack(paths, lists._serverAssetInfoDic, langKey);
    return DistinctWithVersionFileLast(std::move(paths));
}

std::vector<std::string> CheckDownloadFullPack(const AssetInfoTable& serverMain) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : serverMain) paths.push_back(path);
    return DistinctWithVersionFileLast(std::move(paths));
}

DownloadPlan PlanDownloads(const std::vector<std::string>& paths, const UpdateLists& lists) {
    DownloadPlan plan;
    for (const std::string& path : paths) {
        const auto [held, offered] = FindEntries(path, lists);
        if (!offered) {
            Log::Info("远程服务器md5文件中不存在此文件：" + path);
        } else if (!held || *held != *offered) {
            AddDownload(plan, *offered);
        }
    }
    return plan;
}

std::size_t DeleteLowVersionRes(UpdateLists& lists) {
    return KeepListed(lists._localAssetInfoDic, lists._serverAssetInfoDic) +
           KeepListed(lists._localMLAssetInfoDic, lists._serverMLAssetInfoDic);
}

double ShownMegabytes(std::int64_t bytes) {
    constexpr std::int64_t Megabyte = 1 << 20;
    return static_cast<double>(bytes > Megabyte ? bytes - Megabyte : bytes) / (2 * Megabyte);
}

}  // namespace lumora
