#include <ctime>

#include "client/core/app/Client_Main.h"
#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/core/util/FileUtils.h"
#include "client/platform/PingReport.h"
#include "client/platform/PlatformSdkManager.h"
#include "client/platform/ZazizoZirAgent.h"
#include "client/resources/update/UpdateManager.h"
#include "client/startup/InitService.h"
#include "client/startup/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/Processes.h"
#include "engine/net/WebRequest.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int ServerAnsweredText = 7;
constexpr int OutdatedText = 8;
constexpr int DownloadText = 9;
constexpr int CancelText = 10;

constexpr int WatchdogFrames = 500;
constexpr int WatchdogPostsToMainAddress = 2;
constexpr double RetryPauseSeconds = 1;
constexpr double GatePauseSeconds = 1.5;

const std::string& ContentRoot() {
    if (GameSetting::Develop == 2) return GameURL::cdn;
    return GameSetting::Develop == 1 ? GameURL::outNet_wd : GameURL::inNet;
}

}  // namespace

void Launch::OnUpdate() {
    if (++frameCount % WatchdogFrames != 0 || isGetUrls) return;
    requestUrls(getUrlNumber >= WatchdogPostsToMainAddress);
    ++getUrlNumber;
}

void Launch::requestUrls(bool isUserIp, const std::string& newChannel) {
    const auto now = static_cast<std::int32_t>(std::time(nullptr));
    StartRoutine(postHttp(isUserIp ? GameURL::getINITIP : GameURL::getURL, InitForm(now), newChannel));
}

Routine Launch::postHttp(std::string url, WebForm form, std::string newChannel) {
    frameCount = 0;
    Log::Info("postURL:{}", url);
    const auto request = WebRequest::Post(url, form);
    co_await request->Send();
    if (std::exchange(isGetUrls, true)) co_return;

    const auto outcome = ReadReply(*request);
    if (const Retry* retry = std::get_if<Retry>(&outcome)) {
        if (*retry == Retry::AfterPause) co_await Seconds(RetryPauseSeconds);
        requestUrls(true, newChannel);
        isGetUrls = false;
        co_return;
    }

    if (const Json& data = std::get<Json>(outcome); HasLoginAddress(data)) {
        ApplyInitData(data);
        ApplyUpdateTuning(data);
        if (GameSetting::versionCode < LowestVersionOf(data)) {
            co_await StopAtVersionGate();
            co_return;
        }
    }
    Lang::SetLanguage("");
    TabChange();
}

std::variant<Json, Launch::Retry> Launch::ReadReply(const WebRequest& request) const {
    if (request.Result() == WebResult::ConnectionError) {
        Log::Info("postURL error :{}", request.ErrorText());
        return Retry::AfterPause;
    }
    Log::Info("Post:{}isDone:{}", request.Url(), request.Text());
    const auto reply = Json::TryParse(request.Text());
    if (!reply || !reply->IsObject()) {
        Log::Info("init jsonInfo is error ");
        return Retry::AfterPause;
    }
    PlatformSdkManager::Instance->GameLogRecord("7",
                                                Lang::Get(ServerAnsweredText) + (*reply)["code"].ToText());

    Retry retry = Retry::AtOnce;
    try {
        Json data = InitDataOf(*reply, initDataEncryptKey);
        retry = Retry::AfterPause;
        if (!data.IsObject()) {
            Log::Info("init jsonData is error, data is null");
            return retry;
        }
        if (HasLoginAddress(data)) CheckInitData(data);
        return data;
    } catch (const Error& error) {
        Log::Info("init jsonData is error, {}", error.what());
        return retry;
    }
}

void Launch::ApplyUpdateTuning(const Json& data) {
    if (const auto megabytes = ParseFloat(data["hideloadingSize"].ToText()))
        m_update->SetHideLoadingTipSize(*megabytes);
    if (const auto count = ParseInt(data["downloadQueueCount"].ToText()))
        UpdateManager::SetDownloadQueueCount(*count);
}

Routine Launch::StopAtVersionGate() {
    co_await DeleteCache();
    Log::Info("============您的版本过低:{}", GameSetting::versionCode);
    ShowAlertView(Lang::Get(OutdatedText), Lang::Get(DownloadText), Lang::Get(CancelText),
                  Later(&Launch::OpenDownloadPage), &Application::Quit);
}

Routine Launch::DeleteCache() {
    const std::string root = GetPersistentRootFilePath();
    Preferences::DeleteAll();
    Preferences::Save();
    Log::Info("============DeleteCache:{}", root);
    FileUtils::DeleteDirectory(root);
    co_await Seconds(GatePauseSeconds);
}

void Launch::OpenDownloadPage() {
    const std::string key = GameURL::data["apk_url_key"].ToText();
    const std::string address = GameURL::data[key.empty() ? "apk" : key].ToText();
    Log::Info("[**Launch**]apk_url_key:{} OpenURL:{}", key, address);
    alertView.reset();
    OpenAddress(address);
}

void Launch::TabChange() {
    m_update->ServerPath = ContentRoot();
    PlatformSdkManager::Instance->stat_init();
    m_update->UpdateServerPath();
    ZazizoZirAgent::GetInstance().ReportClientEvent("start_update_res");
    m_update->GetLocalVersionComplete = Later(&Launch::GetLocalVersionComplete);
    Log::Info("打点初始化--initialize");
    PlatformSdkManager::Instance->talvikInvokeMethod("initialize", "");
    m_update->PrepareResource();
}

void Launch::GetLocalVersionComplete() {
    m_update->UpdateComplete = Later(&Launch::UpdateComplete);
    m_update->CheckUpdater();
    StartRoutine(SendAFCommonInfo("initialize"));
}

void Launch::UpdateComplete() {
    LoadClientMain();
    StartRoutine(SendAFCommonInfo("version_detection"));
}

void Launch::LoadClientMain() {
    Log::Info("Plugin LoadClientMain...");
    ZazizoZirAgent::GetInstance().ReportClientEvent("start_init_game");
    // The deactivation also ends every routine of the start, the updater's too.
    Owner().SetActive(false);
    const auto clientMain = Owner().AddComponent<Client_Main>();
    clientMain->LoadByResource = LoadByResource;
    clientMain->CommandLineArgs = commandlineArgs;
    Owner().SetActive(true);
}

Routine Launch::SendAFCommonInfo(std::string eventName) {
    return ReportPing(std::move(eventName), std::nullopt);
}

}  // namespace lumora
