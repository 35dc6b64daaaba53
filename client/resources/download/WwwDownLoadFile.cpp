/*
 * Reads text files for callers and keeps the local asset lists, one main and one for the language,
 * in step with what has been downloaded. SetAssetInfos loads both lists through LoadLists.
 * UpdateAssetInfo collects reported files in a pending map, and WriteAssetInfos merges that map
 * into the lists once enough kilobytes have gathered or a write is asked for. A write that comes
 * before the lists are loaded is remembered and done at the end of LoadLists. Apart from this,
 * OnUpdate pumps the queue through which worker threads reach the main thread.
 */
#include "client/resources/download/WwwDownLoadFile.h"

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/util/StringEncrypt.h"
#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "client/resources/bundles/LoadFileAndroidJavaBridge.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "client/resources/download/DownloadSupport.h"
#include "engine/base/Error.h"
#include "engine/base/Hashes.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/device/Locations.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int BytesPerKilobyte = 1024;

/// Belongs to the process, because a worker may outlive the service that was there when it started.
ThreadCallBackQueue& CallBacks() {
    return Immortal<ThreadCallBackQueue>();
}

/// Reads the cache's copy of a list, or else the package's.
std::shared_ptr<WebRequest> RequestList(const std::string& name, std::string_view label) {
    // The cache's copy wins whenever it exists, even if the package has one too.
    const std::string cached = CacheRoot() + name;
    const std::string location =
        FileExists(cached) ? "file:///" + cached : WwwDownLoadFile::GetLocalAssetInfoPath(name);
    Log::Info("{}:{}", label, location);
    return WebRequest::Get(location)->Send();
}

/// A list that cannot be read is empty, so that the files reported later are still recorded. So is one that
/// is no array, such as the updater's "{}".
AssetInfoTable ParseList(const WebRequest& request) {
    if (!request.Succeeded()) {
        Log::Error("{} : {}", request.Url(), request.ErrorText());
        return {};
    }
    try {
        return ReadAssetList(request.Text());
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
        return AssetInfoTable();
    }
}

std::optional<AssetUpdateInfo> MeasureCachedFile(const std::string& path) {
    const std::string file = CacheRoot() + path;
    if (!FileExists(file)) return std::nullopt;
    try {
        // Size and MD5 come from the file on disk. Should it vanish or be unreadable after the
        // check above, the exception ends in the same empty answer as a missing file.
        return AssetUpdateInfo{path, std::to_string(std::filesystem::file_size(file)), Md5HexOfFile(file)};
    } catch (const std::exception& failure) {
        Log::Error("从serverAssetInfo中获取不到md5,   {},      {}", path, failure.what());
        return std::nullopt;
    }
}

std::string PackagedLocation(const std::string& path) {
    std::optional<std::string> storedName;
    // With a name key set, the packaged file is looked up under an encrypted name, made from what
    // ChangeAssetPath returns for the path. Without a key it is looked up under the path itself.
    if (!GameSetting::assetNameKey.empty()) {
        const std::string md5 = AssetLoadManagerPlugins::ChangeAssetPath(path).value_or("");
        storedName = StringEncrypt::Encrypt(md5, GameSetting::assetNameKey);
    }
    return WwwDownLoadFile::GetLocalAssetInfoPath(storedName.value_or(path));
}

/// Resource names are lower case, but the folders above them on a case-sensitive disk need not be.
std::string PlainLocation(const std::string& path) {
    const std::string lowered = ToLower(path);
    // "/Data/UI/A.txt" is read as "/data/ui/a.txt" if that exists, and otherwise as given. A
    // location that is not local is lowered without a check.
    return IsLocalLocation(path) && !LocationExists(lowered) ? path : lowered;
}

// The parameters are taken by value because the routine outlives the call that started it. After a
// failed read the callback is not called; the log is the only sign.
Routine ReadText(std::string path, WwwDownLoadFile::TextCallback callback, bool isDecode) {
    const auto request = WebRequest::Get(isDecode ? PackagedLocation(path) : PlainLocation(path));
    co_await request->Send();
    if (!request->Succeeded()) {
        Log::Error("{} : {}", path, request->ErrorText());
        co_return;
    }
    std::string bytes = request->Bytes();
    if (isDecode) {
        // Decrypted in place, so both WriteFile and the callback get the plain bytes.
        LoadFileAndroidJavaBridge::DecryptBytes(bytes, GameSetting::EncryptOffset);
        LoadFileAndroidJavaBridge::WriteFile(path, bytes);
    }
    Notify(callback, DecodeText(bytes));
}

}  // namespace

void WwwDownLoadFile::Describe(TypeBuilder<WwwDownLoadFile>& type) {
    using Self = WwwDownLoadFile;
    type.StaticProperty("Instance", &Instance)
        .Field("_limitCacheWriteSize", &Self::_limitCacheWriteSize, Scripted)
        .Field("_writeAssetInfoCount", &Self::_writeAssetInfoCount, Scripted)
        .Method("SetAssetInfos", &Self::SetAssetInfos)
        .Method("UpdateAssetInfo", &Self::UpdateAssetInfo)
        .Method("WriteAssetInfoImmediately", &Self::WriteAssetInfoImmediately)
        .Method("SetWriteAssetInfoSizeLimit", &Self::SetWriteAssetInfoSizeLimit)
        .Method("SetWriteAssetInfoCount", &Self::SetWriteAssetInfoCount)
        .Method("LoadFile", &Self::LoadFile)
        .Method("ReadServerAssetInfo", &Self::ReadServerAssetInfo)
        .Method("ClearServerAssetInfo", &Self::ClearServerAssetInfo);
}

Ref<WwwDownLoadFile> WwwDownLoadFile::Instance() {
    return HeldOrFound<WwwDownLoadFile>(ServiceObjectName);
}

void WwwDownLoadFile::AddThreadCallBack(const std::shared_ptr<ThreadCallBack>& callBack) {
    CallBacks().Add(callBack);
}

// Cache paths are returned without a scheme, and for a source other than the cache and the package
// the path comes back unchanged.
std::string WwwDownLoadFile::GetBasePath(AssetSource source, const std::string& assetPath) {
    if (source == AssetSource::Cache) return CacheRoot() + assetPath;
    if (source != AssetSource::StreamingAssets) return assetPath;
    switch (Application::CurrentPlatform()) {
        // A local file URL has three slashes before the path proper. An absolute iOS path brings
        // the third itself, while a Windows path begins with a drive letter and needs all three.
        case Platform::Ios: return "file://" + PackagedBundleRoot() + assetPath;
        case Platform::Windows: return "file:///" + PackagedBundleRoot() + assetPath;
        default: return PackagedBundleRoot() + assetPath;
    }
}

std::string WwwDownLoadFile::GetLocalAssetInfoPath(const std::string& name) {
    return GetBasePath(AssetSource::StreamingAssets, name);
}

void WwwDownLoadFile::OnCreate() {
    // Without a persistent folder there is no place for the cache, so none is created.
    if (Application::PersistentDataPath().empty()) return;
    CreateFolder(std::filesystem::path(CacheRoot() + AssetInfoFile).parent_path());
}

void WwwDownLoadFile::OnUpdate() {
    // This is where records added from worker threads get called, once per frame and only while
    // this component is updated.
    CallBacks().Pump();
}

void WwwDownLoadFile::OnDisable() {
    // Deactivation stops the routine, and the next `SetAssetInfos` must be able to start it again.
    isLoadingAssetInfo = false;
}

void WwwDownLoadFile::OnDestroy() {
    lists.reset();
}

// May be called repeatedly: it starts nothing while a load is running or once the lists are there.
// It withdraws the last report's wish for a write, but not a write that was already postponed.
void WwwDownLoadFile::SetAssetInfos() {
    isFlushAsked = false;
    if (!isLoadingAssetInfo && !lists) StartRoutine(LoadLists());
}

Routine WwwDownLoadFile::LoadLists() {
    isLoadingAssetInfo = true;
    const auto mainRequest = RequestList(AssetInfoFile, "assetInfoPath");
    co_await mainRequest;
    AssetInfoTable mainList = ParseList(*mainRequest);
    if (mainRequest->Succeeded()) Log::Info("读取大小:{0} _localAssetInfoList:{0}", mainList.size());

    // Kept in a local, so that the list that is read and the cache file it belongs to stay in the
    // same language even if CurrentLang changes during the wait.
    const std::string languageFile = LanguageAssetInfoFile(Lang::CurrentLang);
    const auto languageRequest = RequestList(languageFile, "mlAssetInfoPath");
    co_await languageRequest;
    AssetInfoTable languageList = ParseList(*languageRequest);
    if (languageRequest->Succeeded())
        Log::Info("_localMLAssetInfoDic读取大小:{0} _localMLAssetInfoList:{0}", languageList.size());

    // Cleared before the early return below, so that the flag cannot stay set on either way out.
    isLoadingAssetInfo = false;
    if (lists) co_return;
    // Both lists get their cache path, even when the content came from the package.
    lists.emplace(LocalAssetLists::List{CacheRoot() + AssetInfoFile, std::move(mainList)},
                  LocalAssetLists::List{CacheRoot() + languageFile, std::move(languageList)});
    // Entries reported during the load are still in the pending map. A postponed write happens
    // now; otherwise the usual limit decides.
    WriteAssetInfos(isFlushPostponed);
}

void WwwDownLoadFile::UpdateAssetInfo(const std::string& assetInfo, bool isEnd, const std::string& md5,
                                      const std::string& size) {
    if (assetInfo.empty()) return;
    // With an MD5 the caller's size and hash are recorded as given; without one the cached file is
    // measured. If that fails, nothing is recorded, but the report can still trigger a write
    // below.
    const auto entry = md5.empty() ? MeasureCachedFile(assetInfo) : AssetUpdateInfo{assetInfo, size, md5};
    if (entry) {
        const std::optional<std::int64_t> bytes = entry->SizeInBytes();
        // Thrown before anything is changed, so a bad size leaves the pending map and the sum as
        // they were.
        if (!bytes) throw Error("The size \"{}\" of {} is not a number of bytes", size, assetInfo);
        // Integer division drops the rest: 2560 bytes count as 2, and 1023 bytes as 0.
        const std::int64_t wholeKilobytes = *bytes / BytesPerKilobyte;
        _curCacheWriteSize += static_cast<float>(wholeKilobytes);
        // A second report of the same path replaces the first entry, although its size is added to
        // the sum again.
        _localAssetInfoTempDic.insert_or_assign(assetInfo, *entry);
    }
    // Overwritten by each report, so only the latest one's wish counts.
    isFlushAsked = isEnd;
    WriteAssetInfos(false);
}

void WwwDownLoadFile::WriteAssetInfoImmediately(bool isForce) {
    if (isForce || _curCacheWriteSize > 0) WriteAssetInfos(true);
}

void WwwDownLoadFile::WriteAssetInfos(bool isImmediately) {
    // Goes on if any one of the three holds: an immediate call, an end report, or a sum that has
    // reached the limit. A sum equal to the limit is enough.
    if (!isImmediately && !isFlushAsked && _curCacheWriteSize < _limitCacheWriteSize) return;
    // Without lists the entries and their sum stay where they are, and LoadLists makes up for the
    // write. With lists, this clears the mark of an earlier postponement.
    isFlushPostponed = !lists;
    if (isFlushPostponed) return;

    Log::Info("--------------------writeAssetInfo ------------------ : {}", FormatFloat(_curCacheWriteSize));
    // The exchange hands over the pending entries and leaves an empty map, so none is merged
    // twice.
    lists->Merge(std::exchange(_localAssetInfoTempDic, {}));
    _curCacheWriteSize = 0;
}

void WwwDownLoadFile::LoadFile(const std::string& path, TextCallback callback, bool isDecode) {
    StartRoutine(ReadText(path, std::move(callback), isDecode));
}

void WwwDownLoadFile::ReadServerAssetInfo() {
    try {
        // The assignment comes last, so a file that cannot be read or parsed leaves the previous
        // list in place.
        _serverAssetInfoList = ReadAssetList(ReadFile(CacheRoot() + ServerAssetInfoFile));
    } catch (const std::exception& failure) {
        Log::Error("读取服务器资源列表异常： {}", failure.what());
    }
}

}  // namespace lumora
