#include "client/resources/update/UpdateManager.h"

#include <utility>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/core/util/FileUtils.h"
#include "client/core/util/StringEncrypt.h"
#include "client/platform/PlatformSdkManager.h"
#include "client/platform/ZazizoZirAgent.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "client/resources/update/AlertPanel.h"
#include "client/resources/update/AssetBundleRecompress.h"
#include "client/resources/update/UpdatePanel.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/device/Processes.h"
#include "engine/device/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int Megabyte = 1 << 20;
constexpr const char* IsNewPackageKey = "IsNewPackage";

constexpr int RecompressProgressText = 13;
constexpr int SmallUpdateText = 14;
constexpr int SecondTipText = 15;
constexpr int DownloadProgressText = 16;
constexpr int QuitQuestionText = 19;
constexpr int UpdateFailedText = 38;

std::string StreamingRoot() {
    if (Application::CurrentPlatform() != Platform::Ios) return PackagedBundleRoot();
    return "file://" +
           (GameSetting::isChangeAssetRoot ? Application::PackageFolder() + "/" : PackagedBundleRoot());
}

bool IsAssistantLogin(const std::string& commandLine) {
    if (commandLine.empty()) return false;
    try {
        return Json::Parse(commandLine)["isAssistantLogin"].ToText() == "1";
    } catch (const Error& error) {
        Log::Info("error:  {}", error.what());
        return false;
    }
}

}  // namespace

void UpdateManager::Describe(TypeBuilder<UpdateManager>& type) {
    type.Field("ServerPath", &UpdateManager::ServerPath, Stored);
}

void UpdateManager::OnCreate() {
    Instance = this;
    time = Time::RealNow();
}

void UpdateManager::OnUpdate() {
    if (isCanUpdateView && _loadView) ShowProgress();
    if (_updateResCount > 0 && _downloadFinishResNumber >= _updateResCount) EndUpdate(true);
    if (isCheckpointDue && (!checkpoint || checkpoint->IsDone())) StartCheckpoint();
    reports.PostNext(Time::RealNow());
}

void UpdateManager::SetHideLoadingTipSize(float megabytes) {
    _hideLoadingTipSize = megabytes * Megabyte;
}

void UpdateManager::SetDownloadQueueCount(int count) {
    if (count > 0) MaxLoad = count;
}

int UpdateManager::GetIsNewPackage() {
    return Preferences::GetInt(IsNewPackageKey);
}

void UpdateManager::SetNewPackage(int value) {
    Preferences::SetInt(IsNewPackageKey, value);
    Preferences::Save();
}

bool UpdateManager::IsUseSmallPack() {
    return GameSetting::isSmallPackage;
}

void UpdateManager::CheckIsEnoughFreeDiskSpace(const UpdateEvent& callback) {
    if (callback) callback();
}

std::string UpdateManager::GetBasePath(AssetSource source) const {
    switch (source) {
        case AssetSource::Online: return ServerPath + "/" + BundleFolder();
        case AssetSource::StreamingAssets: return StreamingRoot();
        case AssetSource::Cache: return CacheRoot();
        case AssetSource::None: break;
    }
    return {};
}

void UpdateManager::UpdateServerPath() {
    _localResRootPath = GetBasePath(AssetSource::Cache);
    _streamResRootPath = GetBasePath(AssetSource::StreamingAssets);
    _serverResRootPath = GetBasePath(AssetSource::Online);
    Log::Info("_localResRootPath:" + _localResRootPath);
    Log::Info("_serverResRootPath:" + _serverResRootPath);
}

std::string UpdateManager::GetLocalAssetInfoPath(const std::string& name) const {
    const std::string root = _streamResRootPath.empty() ? StreamingRoot() : _streamResRootPath;
    const std::string path = root + StringEncrypt::GetTransferAssetName(name);
    Log::Info("GetLocalAssetInfoPath assetInfoPath:" + path);
    return path;
}

bool UpdateManager::SaveToCache(const std::string& path, std::string_view content) const {
    if (IsSafeRelativePath(path) && FileUtils::WriteFile(GetAssetLocalPath(path), content)) return true;
    Log::Error("\"{}\" cannot be written into the cache", path);
    return false;
}

void UpdateManager::InitView(bool isVerify, bool isAnimationTip, int decompressPercent) {
    if (!_loadView) _loadView = std::make_shared<UpdatePanel>();
    _loadView->InitView(false, "", "", 0);
    _loadView->SetMaskGo(!isVerify);
    isAnimtaionTip = isAnimationTip;
    zipDecompressProcess = decompressPercent;
}

void UpdateManager::DestroyView() {
    if (const auto view = std::exchange(_loadView, nullptr)) view->Destory();
}

void UpdateManager::InitLoadViewLocalVersion(const std::string& localPatchVersion) {
    if (!_loadView) return;
    _loadView->InitLocalVersion(_localVersionInfo.value_or(VersionInfo()).VersionCode, localPatchVersion);
}

void UpdateManager::InitLoadViewServerVersion(const std::string& serverPatchVersion) {
    if (!_loadView) return;
    _loadView->InitServerVersion(_serverVersionInfo.value_or(VersionInfo()).VersionCode, serverPatchVersion);
}

void UpdateManager::ShowProgress() {
    _loadView->SetTipsAnimationOnZip(isAnimtaionTip, zipDecompressProcess);
    if (recompressHandler) {
        const AssetBundleRecompress& queue = *recompressHandler;
        const std::string tip = FillPlaceholders(Lang::Get(RecompressProgressText), queue.progress,
                                                 queue.curCount, queue.maxCount);
        _loadView->setProgress(queue.progress);
        _loadView->InitView(true, tip, "", Time::Delta());
    } else if (_updateResCount > 0) {
        ShowDownloadProgress();
    }
}

void UpdateManager::ShowDownloadProgress() {
    const auto totalBytes = static_cast<double>(_updateCountSize);
    const double share = totalBytes > 0 ? static_cast<double>(_downloadFinishSize) / totalBytes : 1;
    const int percent = ToInt(share * 100);
    _loadView->setProgress(percent);

    if (_hideLoadingTipSize > totalBytes) {
        _loadView->InitView(false, Lang::Get(SmallUpdateText), Lang::Get(SecondTipText), Time::Delta());
        return;
    }
    const double total = ShownMegabytes(_updateCountSize);
    const std::string tip =
        FillPlaceholders(Lang::Get(DownloadProgressText), percent, fmt::format("{:.2f}", share * total),
                         fmt::format("{:.2f}", total));
    _loadView->InitView(true, tip, Lang::Get(SecondTipText), Time::Delta());
}

double UpdateManager::CurrentUpdateSize() const {
    return static_cast<double>(_downloadFinishSize) / Megabyte;
}

double UpdateManager::UpdatedSize() const {
    return static_cast<double>(_updateCountSize) / Megabyte;
}

std::string UpdateManager::CountUpdateRes() const {
    return fmt::format("{:.2f}", UpdatedSize() / 2);
}

void UpdateManager::NotifyProgress() const {
    if (const UpdateEvent progress = UpdateProgress) Guarded(progress);
}

float UpdateManager::LapSeconds() {
    const double now = Time::RealNow();
    return static_cast<float>(now - std::exchange(time, now));
}

void UpdateManager::Ask(const std::string& question, UpdateEvent ok, UpdateEvent cancel) {
    NewDialog().Show(question, Lang::Get(OkText), Lang::Get(CancelText), std::move(ok), std::move(cancel));
}

void UpdateManager::Tell(const std::string& message, UpdateEvent ok) {
    NewDialog().Show(message, Lang::Get(OkText), std::move(ok));
}

AlertPanel& UpdateManager::NewDialog() {
    CloseDialog();
    _alertView = std::make_shared<AlertPanel>();
    return *_alertView;
}

void UpdateManager::CloseDialog() {
    if (const auto dialog = std::exchange(_alertView, nullptr)) dialog->Destory();
}

void UpdateManager::UpdateFail() {
    Tell(Lang::Get(UpdateFailedText), Application::Quit);
}

void UpdateManager::CallOnce(UpdateEvent& event) {
    if (const UpdateEvent call = std::exchange(event, nullptr)) call();
}

void UpdateManager::ResetCounters() {
    _downloadFinishSize = 0;
    _updateCountSize = 0;
    _downloadFinishResNumber = 0;
    _updateResCount = 0;
}

void UpdateManager::EndUpdate(bool isWriteAsset) {
    Guarded([] { ZazizoZirAgent::GetInstance().ReportClientEvent("update_res_completed"); });
    if (isWriteAsset && !WriteLocalAssetInfo()) _isError = true;
    RemoveUpdater();
    if (!UpdateComplete) return;
    SetNewPackage(_isError ? 0 : 1);
    CallOnce(UpdateComplete);
}

void UpdateManager::RemoveUpdater() {
    UpdateProgress = nullptr;
    m_UpdateResByGame = false;
    ResetCounters();
    FinishCheckpoint();
    lists.reset();
    _localResList = {};
    _updateResList = {};
    Resources::UnloadUnusedAssets();
}

void UpdateManager::InitUpdateEvent(UpdateEvent complete, UpdateEvent progress) {
    UpdateComplete = std::move(complete);
    UpdateProgress = std::move(progress);
}

void UpdateManager::UpdateByGame() {
    if (m_UpdateResByGame || SystemInfo::Network() != NetworkKind::Wifi) return;
    m_UpdateResByGame = true;
    CheckUpdater();
}

void UpdateManager::DisposeUpdate() {
    InitUpdateEvent(nullptr, nullptr);
    StopRoutines();
    CloseDialog();
    EndUpdate(true);
    _isDispose = true;
}

Routine UpdateManager::DelayCallCompleteFunc() {
    constexpr float Delay = 0.1f;
    co_await Seconds(Delay);
    CallOnce(UpdateComplete);
}

void UpdateManager::sdkQuit() {
    PlatformSdkManager::Instance->customCallBack =
        [self = Ref(this)](const std::optional<std::string>& message) {
            if (self && message == "exit" && !self->_quitAlertView) self->ShowQuitDialog();
        };
    PlatformSdkManager::Instance->qzsdk_Quit();
}

void UpdateManager::ShowQuitDialog() {
    const auto forget = [self = Ref(this)] {
        if (self) self->_quitAlertView.reset();
    };
    const auto quit = [forget] {
        Application::Quit();
        forget();
    };
    _quitAlertView = std::make_shared<AlertPanel>();
    _quitAlertView->Show(Lang::Get(QuitQuestionText), Lang::Get(OkText), Lang::Get(CancelText), quit, forget);
}

bool UpdateManager::PCCheckIsMultiOpen() const {
    if (!launcherState) return false;
    const LauncherState launcher = launcherState();
    if (launcher.winGameSDKType != 0 || GameURL::pcData["sdkType"].ToText() != "talvik") return false;
    return !IsAssistantLogin(launcher.commandlineArgs) && !OtherRunningCopies().empty();
}

void UpdateManager::KillOtherGameProcess() {
    for (const int id : OtherRunningCopies()) EndProcess(id);
}

}  // namespace lumora
