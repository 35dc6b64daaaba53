#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/script/LuaManager.h"
#include "client/resources/download/WwwDownLoadFile.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void ScriptUtils::DescribeUpdates(Builder& type) {
    type.StaticMethod("UpdateAssetInfos", &UpdateAssetInfos)
        .StaticMethod("SetLocalAssetInfos", &SetLocalAssetInfos)
        .StaticMethod("WriteAssetInfoImmediately", &WriteAssetInfoImmediately)
        .StaticMethod("SetWriteAssetInfoSizeLimit", &SetWriteAssetInfoSizeLimit)
        .StaticMethod("SetWriteAssetInfoCount", &SetWriteAssetInfoCount)
        .StaticMethod("ReadFile", &ReadFile)
        .StaticMethod("ReadPackFile", &ReadPackFile)
        .StaticMethod("ClearServerAssetInfoFile", &ClearServerAssetInfoFile)
        .StaticMethod("GetPackInfo", &GetPackInfo)
        .StaticMethod("GetVersionCode", &GetVersionCode)
        .StaticMethod("GetCdnUrl", &GetCdnUrl)
        .StaticMethod("GetLuaABListSize", &GetLuaABListSize)
        .StaticMethod("AddLuaAssetBundle", &AddLuaAssetBundle)
        .StaticMethod("AddCanUnloadLuaAssetBundleList", &AddCanUnloadLuaAssetBundleList);
}

void ScriptUtils::UpdateAssetInfos(const std::string& assetName, bool isEnd, const std::string& md5,
                                   const std::string& size) {
    WwwDownLoadFile::Instance()->UpdateAssetInfo(assetName, isEnd, md5, size);
}

void ScriptUtils::SetLocalAssetInfos() {
    WwwDownLoadFile::Instance()->SetAssetInfos();
}

void ScriptUtils::WriteAssetInfoImmediately(bool isForce) {
    WwwDownLoadFile::Instance()->WriteAssetInfoImmediately(isForce);
}

void ScriptUtils::SetWriteAssetInfoSizeLimit(float size) {
    WwwDownLoadFile::Instance()->SetWriteAssetInfoSizeLimit(size);
}

void ScriptUtils::SetWriteAssetInfoCount(int count) {
    WwwDownLoadFile::Instance()->SetWriteAssetInfoCount(count);
}

void ScriptUtils::ReadFile(const std::string& path, TextCallback callback) {
    WwwDownLoadFile::Instance()->LoadFile(path, std::move(callback), false);
}

void ScriptUtils::ReadPackFile(const std::string& path, TextCallback callback) {
    WwwDownLoadFile::Instance()->LoadFile(path, std::move(callback), true);
}

void ScriptUtils::ClearServerAssetInfoFile() {
    WwwDownLoadFile::Instance()->ClearServerAssetInfo();
}

std::optional<std::string> ScriptUtils::GetPackInfo() {
    const UpdateManager* updater = UpdateManager::Instance.Get();
    if (!updater || !updater->GetVersionInfo()) return std::nullopt;
    return updater->GetVersionInfo()->PackInfo;
}

std::string ScriptUtils::GetVersionCode() {
    const std::optional<VersionInfo>& version = UpdateManager::Instance->GetVersionInfo();
    if (!version) throw Error("the server's version has not been fetched");
    return version->VersionCode;
}

std::string ScriptUtils::GetCdnUrl() {
    return UpdateManager::Instance->GetDownloadUrl();
}

int ScriptUtils::GetLuaABListSize() {
    return LuaManager::GetLuaABListSize();
}

void ScriptUtils::AddLuaAssetBundle(const std::string& name, Ref<Bundle> bundle) {
    LuaManager::AddLuaAssetBundle(name, bundle);
}

void ScriptUtils::AddCanUnloadLuaAssetBundleList(const std::vector<std::string>& names) {
    LuaManager::AddCanUnloadLuaAssetBundleList(names);
}

}  // namespace lumora
