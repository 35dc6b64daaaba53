#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// One resource file in an asset list. The three texts are compared exactly, as texts.
struct AssetUpdateInfo {
    std::string Path;  ///< Below a resource root, with "/" separators.
    std::string Size;  ///< Bytes, in decimal digits.
    std::string Md5;   ///< 32 lower-case hexadecimal digits.

    /// None when `Size` is not a number of bytes.
    std::optional<std::int64_t> SizeInBytes() const;

    bool operator==(const AssetUpdateInfo&) const = default;
};

/// The content of the version file.
struct VersionInfo {
    std::string VersionCode;  ///< Two to four integers joined by ".".
    std::string PackInfo;     ///< The download packs by their levels, such as "1-10;11-30".
};

/// An asset list by path, in the order of its file.
using AssetInfoTable = tsl::ordered_map<std::string, AssetUpdateInfo>;

// Paths below a resource root, the same on the content server, in the package and in the cache.
inline const std::string VersionInfoFile = "version/VersionInfo.json";
inline const std::string AssetInfoFile = "version/AssetInfo.json";
inline const std::string ServerAssetInfoFile = "version/ServerAssetInfo.json";  ///< In the cache only.
inline const std::string ScriptBundleListFile = "version/luaassetbundlelist.json";
inline const std::string ScriptBundleListBundle = "luaassetbundles.assetbundle";
inline const std::string ScriptBundleFolder = "luascript/";
inline const std::string FirstSmallPack = "fistpacksmall";  ///< Spelled as content servers have it.

std::string LanguageAssetInfoFile(std::string_view language);
std::string ServerLanguageAssetInfoFile(std::string_view language);
std::string PackListFile(std::string_view pack);
std::string LanguageScriptBundle(std::string_view language);

/// The asset of a script bundle that holds a script: "ui/login/View.lua" is "ui_login_view".
std::string ScriptAssetName(std::string_view fileName);

/// Whether a file belongs in the list of a language rather than in the main list.
bool IsLanguageAsset(std::string_view path);

/// Throws when the text is not an array of entries. Of a repeated path the first stays, with an error line.
AssetInfoTable ReadAssetList(std::string_view content);
/// `ReadAssetList` that logs a failure and gives an empty table for it.
AssetInfoTable ParserResVersionList(std::string_view content);
std::string WriteAssetList(const AssetInfoTable& list);

/// Throws when the text is not an object with a "VersionCode".
VersionInfo ReadVersionInfo(std::string_view content);
std::string WriteVersionInfo(const VersionInfo& version);

/// A pack list or the script bundle list. Throws when the text is not an array of texts.
std::vector<std::string> ReadPathList(std::string_view content);
std::string WritePathList(const std::vector<std::string>& paths);

}  // namespace lumora
