#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "client/resources/update/DownloadPlan.h"
#include "client/resources/update/ErrorReports.h"
#include "engine/base/Json.h"
#include "engine/scene/BackgroundTask.h"
#include "engine/scene/Component.h"

namespace engine {
class WebRequest;
}

namespace lumora {

class AlertPanel;
class AssetBundleRecompress;
class FileDownload;
class UpdatePanel;

/// Brings the resource files in the cache up to the content server's version, before any script runs.
///
/// The launcher calls `InitLocalAssetInfo` and `InitView`, sets `ServerPath`, calls `UpdateServerPath` and
/// `PrepareResource`, and from `GetLocalVersionComplete` calls `CheckUpdater`; `UpdateComplete` ends the
/// stage. The stage may be cut off anywhere: files arrive by rename, and the version file comes last, after
/// the local lists, so the next start takes the update up again. Main thread only.
///
/// The sources follow the stage: UpdateManagerLists.cpp fetches versions and lists, UpdateManagerPlan.cpp
/// decides and asks, UpdateManagerInstall.cpp downloads and installs, and UpdateManager.cpp holds the rest.
class UpdateManager : public engine::Component {
public:
    using UpdateEvent = std::function<void()>;

    enum class AssetSource { None = 0, Online = 1, StreamingAssets = 2, Cache = 3 };

    /// What the check for a second running copy needs to know of the launcher.
    struct LauncherState {
        int winGameSDKType = 0;
        std::string commandlineArgs;
    };

    static void Describe(engine::TypeBuilder<UpdateManager>& type);

    /// The last updater that was created.
    static inline engine::Ref<UpdateManager> Instance;
    /// How many files are downloaded at a time.
    static inline int MaxLoad = 3;
    static inline Md5Table& AssetMd5Info = PackagedAssetTable();
    /// Kept for the launcher; the updater does not read it.
    static inline engine::Json resourceConfigJsonNode;

    std::string ServerPath = "http://127.0.0.1";
    UpdateEvent GetLocalVersionComplete;  ///< Called once, when both version files have been read.
    UpdateEvent UpdateComplete;           ///< Called once, when the stage ends, also after giving a file up.
    std::function<LauncherState()> launcherState;  ///< Set by the launcher.
    bool isCanUpdateView = true;
    std::shared_ptr<AssetBundleRecompress> recompressHandler;  ///< While set, the screen shows its progress.
    std::string recompressSuccessTagFile = "RecompressTag.txt";

    // The stage, in order.

    /// Fills `AssetMd5Info` from the packaged list, trying until that can be read.
    void InitLocalAssetInfo(UpdateEvent callback);
    /// Shows the update screen, and makes it first when there is none.
    void InitView(bool isVerify, bool isAnimationTip, int decompressPercent);
    /// Works out the three roots from `ServerPath` and the platform.
    void UpdateServerPath();
    /// Reads the local version file and fetches the server's.
    void PrepareResource();
    /// Decides whether to update, and runs the stage to its end.
    void CheckUpdater();

    // Settings.

    /// Below this size an update shows no progress bar and asks nothing on mobile data. Set in megabytes,
    /// read in bytes.
    void SetHideLoadingTipSize(float megabytes);
    float HideLoadingTipSize() const { return _hideLoadingTipSize; }
    /// A count below 1 changes nothing.
    static void SetDownloadQueueCount(int count);
    void ResetReconnectCount(int count) { reconnectCount = count; }

    /// 1 once an update has ended with every file in place. 0 has the next start compare the lists.
    static int GetIsNewPackage();
    static void SetNewPackage(int value);

    // Locations and versions.

    /// Ends in "/", but is empty for `None`.
    std::string GetBasePath(AssetSource source) const;
    std::string GetAssetLocalPath(const std::string& path) const { return _localResRootPath + path; }
    std::string GetAssetServerPath(const std::string& path) const { return _serverResRootPath + path; }
    std::string GetStreamingPath(const std::string& path) const { return _streamResRootPath + path; }
    /// The package's copy of a list. Needs no `UpdateServerPath`.
    std::string GetLocalAssetInfoPath(const std::string& name) const;
    const std::string& GetDownloadUrl() const { return _serverResRootPath; }
    /// The server's version, once it has been fetched.
    const std::optional<VersionInfo>& GetVersionInfo() const { return _serverVersionInfo; }
    static bool CompareVersion(std::string_view a, std::string_view b) { return VersionsDiffer(a, b); }

    // Progress.

    double CurrentUpdateSize() const;  ///< Megabytes downloaded.
    double UpdatedSize() const;        ///< Megabytes of the whole update.
    /// The size that the mobile-data prompt shows: half the megabytes, with two decimals.
    std::string CountUpdateRes() const;
    void DestroyView();
    /// The version labels, with a patch number in place of the third part.
    void InitLoadViewLocalVersion(const std::string& localPatchVersion);
    void InitLoadViewServerVersion(const std::string& serverPatchVersion);

    // For a game that updates while it runs.

    /// Runs the stage again, on Wi-Fi only.
    void UpdateByGame();
    bool UpdateResByGame() const { return m_UpdateResByGame; }
    void InitUpdateEvent(UpdateEvent complete, UpdateEvent progress);
    /// Ends the stage without its events. What has arrived is kept, and running downloads are dropped.
    void DisposeUpdate();
    engine::Routine DelayCallCompleteFunc();
    static bool IsUseSmallPack();
    static void CheckIsEnoughFreeDiskSpace(const UpdateEvent& callback);
    /// Queues a text for the publisher's error service.
    void requestError(const std::string& text) { reports.Add(text); }

    // Recompression, which no step of the start runs.

    /// Recompresses the packaged bundles into the cache, once per installation, and goes on to
    /// `PrepareResource`.
    engine::Routine RecompressPackage();
    /// Installs a downloaded file in its fast-loading form.
    engine::Routine RecompressDownload(AssetUpdateInfo assetData, std::string filePath, UpdateEvent callback);

    // Quitting.

    /// Says that the update failed; the dialog's button quits.
    void UpdateFail();
    void ApplicationQuit() { _alertView.reset(); }
    /// Asks the publisher's SDK to quit, and the player when the SDK leaves that to the game.
    void sdkQuit();
    /// Whether a desktop build runs a second time.
    bool PCCheckIsMultiOpen() const;
    static void KillOtherGameProcess();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { FinishCheckpoint(); }

private:
    /// Takes the body of an answer, and throws when that is unreadable.
    using BodyReader = std::function<void(const std::string& body)>;

    static constexpr int OkText = 3;
    static constexpr int CancelText = 10;

    // UpdateManager.cpp
    void ShowProgress();
    void ShowDownloadProgress();
    void NotifyProgress() const;
    void Ask(const std::string& question, UpdateEvent ok, UpdateEvent cancel);
    void Tell(const std::string& message, UpdateEvent ok);
    AlertPanel& NewDialog();
    void CloseDialog();
    void ShowQuitDialog();
    void ResetCounters();
    float LapSeconds();
    bool SaveToCache(const std::string& path, std::string_view content) const;
    void EndUpdate(bool isWriteAsset);
    void RemoveUpdater();
    static void CallOnce(UpdateEvent& event);

    // UpdateManagerLists.cpp
    engine::Routine LoadPackagedTable(UpdateEvent callback);
    engine::Routine LoadVersionFiles();
    engine::Routine LoadLocalVersion();
    engine::Routine ReConnectRequest();
    void CheckUpdateRes();
    bool CheckIsNeedUpdateBySameVersion() const;
    void BeginUpdate();
    bool HasAllListCopies() const;
    engine::Routine ParserLocalAssetInfo();
    engine::Routine CopyPackagedList(std::string file, std::optional<std::string> fallback);
    engine::Routine CopyServerList(std::string file, std::string cacheFile);
    engine::Routine ParserAssetInfo();
    engine::Routine LoadLocalList(std::string location, AssetInfoTable UpdateLists::* table);
    std::optional<std::string> LocalLanguageListLocation() const;
    engine::Routine LoadServerLists();
    engine::Routine GetServerMLAssetInfo();
    std::shared_ptr<engine::WebRequest> FetchServerList(const std::string& file) const;
    bool TakeServerMainList(const engine::WebRequest& request);
    bool TakeServerLanguageList(const engine::WebRequest& request);
    static bool TakeAnswer(const engine::WebRequest& request, const std::string& location,
                           const BodyReader& read);
    void LogParseTime(const std::string& location);

    // UpdateManagerPlan.cpp
    engine::Routine CheckUpdateResource();
    engine::Routine AddPackPaths(PackChoice pack);
    void CheckDownloadFiles();
    void CheckIsNeed2ChangeLanguage(const UpdateEvent& callback);
    void FallBackToDefaultLanguage();
    engine::Routine PlanAgain();
    void StartUpdate();
    /// A step for a dialog's button, which does nothing once the stage or the updater is gone.
    UpdateEvent Later(void (UpdateManager::*step)());

    // UpdateManagerInstall.cpp
    void UpdateNewRes();
    bool StartNextDownload();
    bool CheckIsCanUpdateVersionInfoFile(const AssetUpdateInfo& assetData) const;
    void NewDownloadAssetBundle(const AssetUpdateInfo& assetData);
    engine::Routine FollowDownload(std::shared_ptr<FileDownload> download);
    void CountDownloadedBytes(FileDownload& download, std::int64_t bytes);
    void RetryDownload(FileDownload& download, const std::string& report);
    void WriteAssetOnLocal(const FileDownload& download);
    void CompleteDownload(FileDownload& download);
    void ChangeLocalAssetInfo(const AssetUpdateInfo& assetData);
    bool WriteLocalAssetInfo();
    void StartCheckpoint();
    void FinishCheckpoint();

    std::string _localResRootPath;
    std::string _streamResRootPath;
    std::string _serverResRootPath;
    std::optional<VersionInfo> _localVersionInfo;
    std::optional<VersionInfo> _serverVersionInfo;
    std::optional<UpdateLists> lists;  ///< Only while an update runs.
    int reconnectCount = 0;            ///< Failed fetches in a row.

    std::vector<std::string> _localResList;      ///< The paths to check.
    std::deque<AssetUpdateInfo> _updateResList;  ///< The files that have not been started.
    std::unordered_map<std::string, int> dic;    ///< Failed tries by path.
    int _updateResCount = 0;
    int _downloadFinishResNumber = 0;  ///< Installed or given up.
    std::int64_t _updateCountSize = 0;
    std::int64_t _downloadFinishSize = 0;
    bool _isError = false;  ///< A file was given up, so the new version must not be recorded.
    bool _isDispose = false;
    bool m_UpdateResByGame = false;
    UpdateEvent UpdateProgress;
    ErrorReports reports;
    bool isCheckpointDue = false;
    std::shared_ptr<engine::BackgroundTask<void>> checkpoint;

    std::shared_ptr<UpdatePanel> _loadView;
    std::shared_ptr<AlertPanel> _alertView;
    std::shared_ptr<AlertPanel> _quitAlertView;
    bool isAnimtaionTip = false;  ///< Whether the unpacking dots run.
    int zipDecompressProcess = 0;
    float _hideLoadingTipSize = 0;
    double time = 0;  ///< The real time of the last timing line.
};

}  // namespace lumora
