// The second half of the update stage: downloading, verifying and installing the files.

#include <map>
#include <utility>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/util/FileUtils.h"
#include "client/resources/update/AssetBundleRecompress.h"
#include "client/resources/update/FileDownload.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/BackgroundTask.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int NetworkLostText = 18;
constexpr int RecompressFailedText = 20;

// The first try counts as well, so a file gets ten downloads at most in one run.
constexpr int MaxTries = 10;
constexpr int FilesPerListWrite = 10;
constexpr int RecompressWorkers = 5;
constexpr int RecompressRetries = 5;

}  // namespace

// Each download started here keeps its place busy by itself: RetryDownload starts a failed file
// again, and CompleteDownload takes the next one from the queue. The loop ends early when the
// queue is empty or when the version file at its front still has to wait.
void UpdateManager::UpdateNewRes() {
    // An update within one version leaves no other sign that it was cut off.
    SetNewPackage(0);
    // Failures from an earlier run would otherwise use up the tries of this one.
    dic.clear();
    for (int started = 0; started < MaxLoad && StartNextDownload(); ++started) {
    }
}

// The version file may start only when every other file has been installed or given up. With four
// files in the update it waits for a count of 3; when it is the only file, 0 >= 0 lets it start at
// once. It has to be the last in the queue, since a version file waiting at the front also holds
// back whatever stands behind it.
bool UpdateManager::CheckIsCanUpdateVersionInfoFile(const AssetUpdateInfo& assetData) const {
    return assetData.Path != VersionInfoFile || _downloadFinishResNumber >= _updateResCount - 1;
}

bool UpdateManager::StartNextDownload() {
    // A refusal leaves this place idle. The last of the other files to finish comes through here
    // again and then starts the version file.
    if (_updateResList.empty() || !CheckIsCanUpdateVersionInfoFile(_updateResList.front())) return false;
    const AssetUpdateInfo next = std::move(_updateResList.front());
    _updateResList.pop_front();
    NewDownloadAssetBundle(next);
    return true;
}

void UpdateManager::NewDownloadAssetBundle(const AssetUpdateInfo& assetData) {
    if (SystemInfo::Network() == NetworkKind::None) {
        Tell(Lang::Get(NetworkLostText), Application::Quit);
        return;
    }
    // Looking up a path that has not failed yet creates its count with 0.
    auto download =
        std::make_shared<FileDownload>(assetData, dic[assetData.Path], _serverResRootPath, _localResRootPath);
    if (GameSetting::isOpenHMDownload) {
        download->HMDownloadAssetBundle();
    } else {
        download->WebDownloadAssetBundle();
    }
    // The routine takes over the pointer, so the download lives until it has been followed to its
    // end.
    StartRoutine(FollowDownload(std::move(download)));
}

// Looks at the download once a frame until it stops running, then checks the file at its temporary
// path against its list entry. Nothing is moved to its final place before that check has passed.
Routine UpdateManager::FollowDownload(std::shared_ptr<FileDownload> download) {
    do {
        co_await NextFrame();
        CountDownloadedBytes(*download, download->ArrivedBytes());
    } while (download->CurrentStatus() == FileDownload::Status::Running);

    if (download->CurrentStatus() != FileDownload::Status::Arrived) {
        RetryDownload(*download, download->FailureReport());
        co_return;
    }
    // Hashing a large file takes seconds, for which the screen must not stand still.
    const auto check = RunInBackground(
        [entry = download->assetData, path = download->saveTempPath] { return CheckDataValid(entry, path); });
    // The task works on its own copies of the entry and the path, so it shares no data with this
    // routine.
    co_await check;
    if (check->TakeResult()) {
        WriteAssetOnLocal(*download);
        CompleteDownload(*download);
    } else {
        RetryDownload(*download, download->MismatchReport());
    }
}

// The argument is the file's total so far, not an addition, so only the difference goes into the
// sum. Going from 300 to 500 adds 200, and a retry that passes 0 takes the 500 off again.
void UpdateManager::CountDownloadedBytes(FileDownload& download, std::int64_t bytes) {
    if (bytes == download.currDownloadSize) return;
    _downloadFinishSize += bytes - std::exchange(download.currDownloadSize, bytes);
    NotifyProgress();
}

void UpdateManager::RetryDownload(FileDownload& download, const std::string& report) {
    const bool hasTimedOut = download.CurrentStatus() == FileDownload::Status::TimedOut;
    Log::Info(hasTimedOut ? report + std::to_string(download.count) : report);
    requestError(report);

    // The ninth failure still starts a new download; the tenth makes the count 10, which is not
    // below the limit.
    if (++dic[download.assetData.Path] < MaxTries) {
        CountDownloadedBytes(download, 0);
        if (!_isDispose) NewDownloadAssetBundle(download.assetData);
        return;
    }
    Log::Error("{} is given up after {} tries", download.assetData.Path, MaxTries);
    _isError = true;
    DeleteAsset(download.saveTempPath);
    // A file that was given up still counts as finished, or the version file would wait for it
    // without end.
    CompleteDownload(download);
}

void UpdateManager::WriteAssetOnLocal(const FileDownload& download) {
    if (_isDispose) return;
    // The new version vouches for everything else, so the lists must be on disk before it is.
    if (download.assetData.Path == VersionInfoFile && (_isError || !WriteLocalAssetInfo())) {
        // The version file already in the cache stays as it is, so it does not claim files that
        // never arrived.
        _isError = true;
        DeleteAsset(download.saveTempPath);
        return;
    }
    try {
        MoveFile(download.saveTempPath, download.savePath);
        // Recorded only after the move: if the move throws, the list keeps its old entry and does
        // not name a file that is not in place.
        ChangeLocalAssetInfo(download.assetData);
    } catch (const Error& error) {
        Log::Error(error.what());
        _isError = true;
    }
}

void UpdateManager::CompleteDownload(FileDownload& download) {
    if (_isDispose) return;
    // Counted before the next start, because the test for the version file reads this number.
    ++_downloadFinishResNumber;
    // Brings the file to its full listed size, so that a file given up does not leave the progress
    // short.
    CountDownloadedBytes(download, download.size);
    StartNextDownload();
}

void UpdateManager::ChangeLocalAssetInfo(const AssetUpdateInfo& assetData) {
    if (!lists) throw Error("_localAssetInfoDic is not loaded, so \"{}\" cannot be recorded", assetData.Path);
    AssetInfoTable& list =
        IsLanguageAsset(assetData.Path) ? lists->_localMLAssetInfoDic : lists->_localAssetInfoDic;
    list.insert_or_assign(assetData.Path, assetData);
    // The file being installed is not in the count yet, so the flag goes up when 0, 10 or 20 files
    // were finished before it. This only raises the flag; StartCheckpoint does the writing.
    if (!m_UpdateResByGame && _downloadFinishResNumber % FilesPerListWrite == 0) isCheckpointDue = true;
}

/// The writes along the way only spare a start that was cut off some downloads, so nothing waits for the
/// disk.
void UpdateManager::StartCheckpoint() {
    FinishCheckpoint();
    if (!lists) return;
    const std::map<std::string, std::string> files = {
        {GetAssetLocalPath(AssetInfoFile), WriteAssetList(lists->_localAssetInfoDic)},
        {GetAssetLocalPath(LanguageAssetInfoFile(Lang::CurrentLang)),
         WriteAssetList(lists->_localMLAssetInfoDic)}};
    // The lists are turned into text beforehand and the task gets a copy, so downloads can go on
    // changing the tables while it writes.
    checkpoint = RunInBackground([files] {
        for (const auto& [path, text] : files) FileUtils::WriteFile(path, text);
    });
}

void UpdateManager::FinishCheckpoint() {
    isCheckpointDue = false;
    // The member is emptied before the result is taken, so a second call finds nothing to do.
    if (const auto running = std::exchange(checkpoint, nullptr)) running->TakeResult();
}

// The checkpoint is finished first, because its copy of the same two files is older than the
// tables written here. Having nothing to write counts as success.
bool UpdateManager::WriteLocalAssetInfo() {
    FinishCheckpoint();
    if (_isDispose || !lists) return true;
    return SaveToCache(AssetInfoFile, WriteAssetList(lists->_localAssetInfoDic)) &&
           SaveToCache(LanguageAssetInfoFile(Lang::CurrentLang), WriteAssetList(lists->_localMLAssetInfoDic));
}

Routine UpdateManager::RecompressPackage() {
    if (FileExists(GetAssetLocalPath(recompressSuccessTagFile))) {
        co_await NextFrame();
        PrepareResource();
        co_return;
    }
    const auto queue = std::make_shared<AssetBundleRecompress>(RecompressWorkers, RecompressRetries, false);
    recompressHandler = queue;
    co_await queue->StartRecompressAssetBundlesByDic(AssetMd5Info, _streamResRootPath, _localResRootPath,
                                                     GameSetting::EncryptOffset);
    if (queue->isHaveError) {
        Tell(FillPlaceholders(Lang::Get(RecompressFailedText), queue->errorMsg), nullptr);
        co_return;
    }
    // The marker is written only after a run without errors, so a run that failed or was cut off
    // is done again at the next start.
    SaveToCache(recompressSuccessTagFile, "sucess");  // Spelled as the marker files of installed games are.
    queue->Dispose();
    recompressHandler.reset();
    PrepareResource();
}

// The arguments are taken by value because the coroutine can still be running when the caller's
// variables are gone.
Routine UpdateManager::RecompressDownload(AssetUpdateInfo assetData, std::string filePath,
                                          UpdateEvent callback) {
    if (FileExists(filePath) && IsSafeRelativePath(assetData.Path)) {
        const auto queue = std::make_shared<AssetBundleRecompress>(1, RecompressRetries, true);
        co_await queue->SignleRecompressAssetBundle(filePath, GetAssetLocalPath(assetData.Path),
                                                    Compression::Lz4, 0, LoadPriority::High);
        if (queue->isHaveError) Log::Error("{}重压缩失败：{}", filePath, queue->errorMsg);
        // The list is changed only when the recompression succeeded; a failure in either step
        // marks the whole update as incomplete.
        if (queue->isHaveError || !Guarded([&] { ChangeLocalAssetInfo(assetData); })) _isError = true;
        queue->Dispose();
    } else {
        _isError = true;
    }
    // Called after a failure too, which shows only in _isError.
    CallOnce(callback);
}

}  // namespace lumora
