#include "client/resources/bundles/AssetLoadManagerPlugins.h"

#include "client/core/settings/GameSetting.h"
#include "client/core/util/StringEncrypt.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "engine/base/Text.h"

namespace lumora {

using namespace engine;

namespace {

std::optional<std::string> PackagedMd5(const std::string& key) {
    const Md5Table& table = PackagedAssetTable();
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Md5Table& PackagedAssetTable() {
    static Md5Table table;
    return table;
}

void AddPackagedAssets(const AssetInfoTable& packagedList) {
    for (const auto& [path, entry] : packagedList) PackagedAssetTable().try_emplace(path, entry.Md5);
}

std::string PackagedAssetKey(std::string_view name) {
    const std::string lowerCase = ToLower(name);
    const bool keepsCase = lowerCase == "assetbundles" || Contains(lowerCase, "luaassetbundles");
    return keepsCase ? std::string(name) : lowerCase;
}

std::optional<std::string> ChangeAssetPath(std::string_view name) {
    return PackagedMd5(PackagedAssetKey(name));
}

std::string PackagedName(const std::string& name) {
    if (GameSetting::assetNameKey.empty()) return name;
    return StringEncrypt::Encrypt(ChangeAssetPath(name).value_or(""), GameSetting::assetNameKey)
        .value_or(name);
}

std::string AssetLoadManagerPlugins::DownloadAssetPath() {
    return DownloadRoot();
}

std::optional<std::string> AssetLoadManagerPlugins::ChangeAssetPath(std::string_view name) {
    return PackagedMd5(ToLower(name));
}

}  // namespace lumora
