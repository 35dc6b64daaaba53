#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/settings/GameSetting.h"
#include "client/core/util/FileUtils.h"
#include "client/core/util/StringEncrypt.h"
#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void ScriptUtils::DescribeFiles(Builder& type) {
    type.StaticMethod("GetAssetMD5", &GetAssetMD5)
        .StaticMethod("ChangeAssetPath", &ChangeAssetPath)
        .StaticMethod("GetStreamingAssetObfuName", &GetStreamingAssetObfuName)
        .StaticMethod("FileExists", &FileExists)
        .StaticMethod("ReadFileText", &ReadFileText)
        .StaticMethod("ReadFileTextByResources", &ReadFileTextByResources)
        .StaticMethod("WriteFileText", &WriteFileText)
        .StaticMethod("FileWriteBytes", &FileWriteBytes)
        .StaticMethod("MoveFile", &MoveFile)
        .StaticMethod("DeleteFile", &DeleteFile)
        .StaticMethod("DeleteDirectory", &DeleteDirectory);
}

std::string ScriptUtils::GetAssetMD5(const std::string& path) {
    return FileExists(path) ? Md5HexOfFile(path) : std::string();
}

std::optional<std::string> ScriptUtils::ChangeAssetPath(const std::string& name) {
    return lumora::ChangeAssetPath(name);
}

std::optional<std::string> ScriptUtils::GetStreamingAssetObfuName(const std::string& assetName) {
    if (assetName.empty()) return std::string();
    return StringEncrypt::Encrypt(std::filesystem::path(assetName).stem(), GameSetting::assetNameKey);
}

bool ScriptUtils::FileExists(const std::string& path) {
    return engine::FileExists(path);
}

std::string ScriptUtils::ReadFileText(const std::string& path) {
    return FileExists(path) ? DecodeText(engine::ReadFile(path)) : std::string();
}

std::string ScriptUtils::ReadFileTextByResources(const std::string& path) {
    Log::Info("-------------ReadFileTextByResources--------------");
    const auto asset = Resources::Load<TextAsset>(path);
    Log::Info("-------------ReadFileTextByResources2--------------");
    if (!asset) throw Error("there is no built-in text \"{}\"", path);
    return asset->Text();
}

void ScriptUtils::WriteFileText(const std::string& path, const std::string& text) {
    // The line that tells why is not an error line, and a release shows only those.
    if (!path.empty() && !text.empty() && !FileUtils::WriteFile(path, text))
        Log::Error("{}, WriteFileText error : the old file is kept", path);
}

bool ScriptUtils::FileWriteBytes(const std::string& path, const std::optional<std::string>& bytes) {
    if (path.empty() || !bytes) return false;
    try {
        // The folder must be there already, but a write that fails part-way still keeps the old file.
        if (const auto folder = std::filesystem::path(path).parent_path();
            !folder.empty() && !FolderExists(folder))
            throw Error("cannot write {}: there is no folder {}", path, folder.string());
        ReplaceFile(path, *bytes);
        return true;
    } catch (const Error& failure) {
        Log::Error("{}, FileWriteBytes error : {}", path, failure.what());
        return false;
    }
}

void ScriptUtils::MoveFile(const std::string& path, const std::string& newPath) {
    if (FileExists(path)) engine::MoveFile(path, newPath);
}

void ScriptUtils::DeleteFile(const std::string& path) {
    engine::DeleteFile(path);
}

void ScriptUtils::DeleteDirectory(const std::string& directory) {
    FileUtils::DeleteDirectory(directory);
}

}  // namespace lumora
