// The middle of the update stage: the pack lists, the download plan and the two prompts.

#include <utility>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/WebRequest.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int MobileDataQuestionText = 23;
constexpr int LanguageQuestionText = 52;
constexpr const char* DownloadLevelKey = "assetDownloadLevel";

}  // namespace

Routine UpdateManager::CheckUpdateResource() {
    Log::Info("CheckUpdateResource time:{}", LapSeconds());
    _localResList.clear();
    if (!GameSetting::isFullPack && !GameSetting::isH5SmallPackage) {
        const std::vector<PackChoice> packs = ChoosePacks(
            _serverVersionInfo->PackInfo, Preferences::GetInt(DownloadLevelKey), IsUseSmallPack());
        for (const PackChoice& pack : packs) co_await AddPackPaths(pack);
    }
    CheckDownloadFiles();
    CheckIsNeed2ChangeLanguage(Later(&UpdateManager::StartUpdate));
}

Routine UpdateManager::AddPackPaths(PackChoice pack) {
    const std::string file = PackListFile(pack.name);
    const std::string location = GetAssetServerPath(file);
    const AssetInfoTable& serverList = lists->_serverAssetInfoDic;
    const std::string suffix =
        serverList.contains(file) ? serverList.at(file).Md5 : _serverVersionInfo->VersionCode;

    const auto addPaths = [&](const std::string& body) {
        for (std::string& path : ReadPathList(body)) {
            if (!pack.onlyCached || FileExists(GetAssetLocalPath(path)))
                _localResList.push_back(std::move(path));
        }
    };
    while (true) {
        const auto request = WebRequest::Get(location + "_" + suffix)->Send();
        co_await request;
        if (TakeAnswer(*request, location, addPaths)) break;
        // A lost connection is tried again for as long as it takes; a wrong answer is unlikely to get better.
        if (request->Result() != WebResult::ConnectionError) co_await ReConnectRequest();
    }
    reconnectCount = 0;
    Log::Info("count = {}", _localResList.size());
}

void UpdateManager::CheckDownloadFiles() {
    // The version file is known to be out of date or damaged, whatever the local list says of it.
    if (CompareVersion(_localVersionInfo.value_or(VersionInfo()).VersionCode,
                       _serverVersionInfo->VersionCode)) {
        lists->_localAssetInfoDic.erase(VersionInfoFile);
    }
    _localResList = GameSetting::isFullPack ? CheckDownloadFullPack(lists->_serverAssetInfoDic)
                                            : PathsToCheck(std::move(_localResList), *lists,
                                                           _serverVersionInfo->PackInfo, Lang::CurrentLang);
    DownloadPlan plan = PlanDownloads(_localResList, *lists);
    _updateResList = std::move(plan.files);
    _updateResCount = static_cast<int>(_updateResList.size());
    _updateCountSize = plan.totalSize;
    _isError = plan.refused > 0;

    Log::Info("deleteResList = {}", DeleteLowVersionRes(*lists));
    Log::Info("_updateResCount = {}", _updateResCount);
    Log::Info("检查资源完毕 time:{}", LapSeconds());
    NotifyProgress();
}

void UpdateManager::CheckIsNeed2ChangeLanguage(const UpdateEvent& callback) {
    if (!Lang::IsLocalLanguage) {
        callback();
        return;
    }
    Log::Info("_updateCountSize:{}", _updateCountSize);
    const std::string question =
        FillPlaceholders(Lang::Get(LanguageQuestionText), Lang::GetLanguageLocalDesc(Lang::CurrentLang),
                         fmt::format("{:.2f}", ShownMegabytes(_updateCountSize)));
    const auto keepLanguage = [callback] {
        Lang::SetLanguage(Lang::GetSaveLanguage());
        callback();
    };
    Ask(question, keepLanguage, Later(&UpdateManager::FallBackToDefaultLanguage));
}

void UpdateManager::FallBackToDefaultLanguage() {
    Log::Info("取消本地化更新,默认英文");
    ResetCounters();
    Lang::IsLocalLanguage = false;
    Lang::SetLanguage(Lang::DefaultLang);
    StartRoutine(PlanAgain());
}

Routine UpdateManager::PlanAgain() {
    co_await GetServerMLAssetInfo();
    co_await CheckUpdateResource();
}

void UpdateManager::StartUpdate() {
    if (_updateResList.empty()) {
        EndUpdate(CheckIsNeedUpdateBySameVersion());
        return;
    }
    const bool isLarge = static_cast<double>(_updateCountSize) >= _hideLoadingTipSize;
    if (SystemInfo::Network() != NetworkKind::Wifi && isLarge && GameSetting::isShowMobileNetworkTip) {
        const std::string question = FillPlaceholders(Lang::Get(MobileDataQuestionText), CountUpdateRes());
        Ask(question, Later(&UpdateManager::UpdateNewRes), nullptr);
    } else {
        UpdateNewRes();
    }
}

UpdateManager::UpdateEvent UpdateManager::Later(void (UpdateManager::*step)()) {
    return [self = Ref(this), step] {
        if (self && self->lists) (self.Get()->*step)();
    };
}

}  // namespace lumora
