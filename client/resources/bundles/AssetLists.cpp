#include "client/resources/bundles/AssetLists.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace lumora {

using namespace engine;

namespace {

Json ParseArray(std::string_view content) {
    Json json = Json::Parse(content);
    if (!json.IsArray()) throw Error("the list is not a JSON array");
    return json;
}

AssetUpdateInfo ReadEntry(const Json& item) {
    if (!item.IsObject()) throw Error("an entry of the asset list is not a JSON object");
    return {item["Path"].ToText(), item["Size"].ToText(), item["Md5"].ToText()};
}

void AppendQuoted(std::string& out, const std::string& text) {
    const auto needsEscape = [](unsigned char letter) {
        return letter < ' ' || letter == '"' || letter == '\\';
    };
    if (std::ranges::any_of(text, needsEscape)) {
        out += Json(text).Dump();
    } else {
        out.append(1, '"').append(text).append(1, '"');
    }
}

}  // namespace

std::optional<std::int64_t> AssetUpdateInfo::SizeInBytes() const {
    const std::optional<std::int64_t> bytes = ParseInt64(Size);
    return bytes >= 0 ? bytes : std::nullopt;
}

std::string LanguageAssetInfoFile(std::string_view language) {
    return fmt::format("version/AssetInfo_{}.json", language);
}

std::string ServerLanguageAssetInfoFile(std::string_view language) {
    return fmt::format("version/ServerAssetInfo_{}.json", language);
}

std::string PackListFile(std::string_view pack) {
    return fmt::format("version/{}.json", pack);
}

std::string LanguageScriptBundle(std::string_view language) {
    return fmt::format("{}language_{}.assetbundle", ScriptBundleFolder, ToLower(language));
}

std::string ScriptAssetName(std::string_view fileName) {
    return ToLower(ReplaceAll(ReplaceAll(fileName, ".lua", ""), "/", "_"));
}

bool IsLanguageAsset(std::string_view path) {
    return Contains(path, "/art/language/");
}

AssetInfoTable ReadAssetList(std::string_view content) {
    const auto start = std::chrono::steady_clock::now();
    const Json json = ParseArray(content);
    Log::Info("---解析耗时---:{}",
              std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());

    AssetInfoTable list;
    list.reserve(json.Size());
    for (const Json& item : json.Items()) {
        const AssetUpdateInfo entry = ReadEntry(item);
        if (!list.try_emplace(entry.Path, entry).second) Log::Error("md5文件有资源重复：" + entry.Path);
    }
    return list;
}

AssetInfoTable ParserResVersionList(std::string_view content) {
    try {
        return ReadAssetList(content);
    } catch (const Error& error) {
        Log::Error("The asset list cannot be read: {}", error.what());
        return {};
    }
}

std::string WriteAssetList(const AssetInfoTable& list) {
    // The updater writes long lists often, so no JSON tree is built.
    std::string text = "[";
    for (const auto& [path, entry] : list) {
        if (text.size() > 1) text += ',';
        AppendQuoted(text.append(R"({"Path":)"), entry.Path);
        AppendQuoted(text.append(R"(,"Size":)"), entry.Size);
        AppendQuoted(text.append(R"(,"Md5":)"), entry.Md5);
        text += '}';
    }
    text += ']';
    return text;
}

VersionInfo ReadVersionInfo(std::string_view content) {
    const Json json = Json::Parse(content);
    if (!json["VersionCode"].IsText()) throw Error("the version file has no \"VersionCode\"");
    return {json["VersionCode"].AsText(), json["PackInfo"].ToText()};
}

std::string WriteVersionInfo(const VersionInfo& version) {
    return Json::Object({{"VersionCode", version.VersionCode}, {"PackInfo", version.PackInfo}}).Dump();
}

std::vector<std::string> ReadPathList(std::string_view content) {
    const Json json = ParseArray(content);
    std::vector<std::string> paths;
    for (const Json& item : json.Items()) paths.push_back(item.AsText());
    return paths;
}

std::string WritePathList(const std::vector<std::string>& paths) {
    return Json::Array({paths.begin(), paths.end()}).Dump();
}

}  // namespace lumora
