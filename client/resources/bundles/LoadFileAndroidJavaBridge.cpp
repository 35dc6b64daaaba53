#include "client/resources/bundles/LoadFileAndroidJavaBridge.h"

#include "client/core/settings/GameSetting.h"
#include "client/core/settings/LuaConst.h"
#include "client/core/util/FileUtils.h"
#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/java/Java.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* LoaderClass = "com.talvik.pruo.LoadFile";

}  // namespace

bool IsUnRecompressFile(std::string_view assetPath) {
    const std::string path = ToLower(assetPath);
    return Contains(path, "version/") || Contains(path, LuaConst::luaABName) || !path.ends_with(".ab");
}

std::optional<std::string> LoadFileAndroidJavaBridge::SyncLoadStreamingAssestFile(
    const std::string& name, const std::string& assetName) {
    std::string bytes;
    Guarded([&] { bytes = Java::FindClass(LoaderClass).Call<JavaBytes>("LoadAB", name).data; });
    if (bytes.empty()) return std::nullopt;

    DecryptBytes(bytes, GameSetting::EncryptOffset);
    WriteFile(assetName, bytes);
    return bytes;
}

void LoadFileAndroidJavaBridge::DecryptBytes(std::string& datas, std::uint8_t offset) {
    for (char& byte : datas) byte = static_cast<char>(byte - offset);
}

void LoadFileAndroidJavaBridge::WriteFile(const std::string& assetName, std::string_view contentBytes) {
    if (assetName.empty() || !IsUnRecompressFile(assetName)) return;
    if (!IsSafeRelativePath(assetName)) {
        Log::Error("The name \"{}\" leads outside the download folder; it is not cached", assetName);
        return;
    }
    const std::string target = AssetLoadManagerPlugins::DownloadAssetPath() + assetName;
    if (!FileExists(target)) FileUtils::WriteBytes(target, contentBytes);
}

}  // namespace lumora
