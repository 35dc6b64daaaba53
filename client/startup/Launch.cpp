#include "client/startup/Launch.h"

#include "client/core/i18n/Lang.h"
#include "client/core/settings/BuildSettings.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/util/DebugLog.h"
#include "client/platform/AndroidSdkManager.h"
#include "client/platform/SdkRecords.h"
#include "client/platform/VoiceChatManager.h"
#include "client/platform/ZazizoZirAgent.h"
#include "client/platform/phpSdkManager.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "client/resources/update/AlertPanel.h"
#include "client/resources/update/UpdateManager.h"
#include "client/startup/SettingsFile.h"
#include "engine/base/Hashes.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/CrashReport.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int ReadingSettingsText = 4;
constexpr int BadSettingsText = 5;
constexpr int ContactingServerText = 6;

void SetOrientation(bool isPortrait) {
    AllowedRotations rotations = Screen::Rotations();
    rotations.portrait = isPortrait;
    rotations.portraitUpsideDown = false;
    if (isPortrait) rotations.landscapeLeft = rotations.landscapeRight = false;
    Screen::SetRotations(rotations);
    Screen::SetOrientation(isPortrait ? ScreenOrientation::Portrait : ScreenOrientation::AutoRotation);
}

/// Logs the record that reports the channel, and gives its text.
std::string GameZoneRecord() {
    std::string json = ChannelInfo{GameSetting::channel}.ToJson();
    Log::Info("============打点game_zone_id:{}", json);
    return json;
}

void ApplyChannelLogLevel() {
    const std::string key = FillPlaceholders("GameSetting.{0}.LogLevel", GameSetting::channel);
    if (!Preferences::HasKey(key)) return;
    GameSetting::showLog = Preferences::GetString(key) == "1";
    Log::Info("key: {}\tshowLog: {}", key, FormatBool(GameSetting::showLog));
}

void InitCrashReport() {
    CrashReport& agent = CrashReport::Get();
    agent.SetDebugMode(GameSetting::Develop == 0);
    agent.Initialize(GameSetting::crashReportAppId);
    agent.EnableExceptionHandler();
    agent.WriteLine("The crash-report agent is initialised");
}

}  // namespace

void Launch::Describe(TypeBuilder<Launch>& type) {
    type.Field("UseSdk", &Launch::UseSdk, Stored)
        .Field("LoadByResource", &Launch::LoadByResource, Stored)
        .Field("isFullPacketAsset", &Launch::isFullPacketAsset, Stored)
        .Field("isPortrait", &Launch::isPortrait, Stored)
        .Field("openDownload", &Launch::openDownload, Stored)
        .Field("isPublishEXE", &Launch::isPublishEXE, Stored)
        .Field("winGameSDKType", &Launch::winGameSDKType, Stored)
        .Field("initDataEncryptKey", &Launch::initDataEncryptKey, Stored)
        .Field("UseZip", &Launch::UseZip, Stored);
}

std::string Launch::GetPersistentRootFilePath() {
    return DownloadRoot();
}

std::string Launch::GetStreamingRootFilePath(bool isZipPath) {
    const Platform platform = Application::CurrentPlatform();
    const bool needsScheme = !isZipPath && platform != Platform::Android;
    const char* scheme = platform == Platform::Ios ? "file://" : "file:///";
    return (needsScheme ? scheme : "") + Application::PackageFolder() + "/";
}

std::string Launch::UserMd5(std::string_view text) {
    return Md5Hex(text);
}

void Launch::OnCreate() {
    Log::Info("{:.1f}", static_cast<double>(GameSetting::gameVersion));
    Log::Info("Launch Awake Application.Version:{} openDownload:{}", Application::Version(),
              FormatBool(openDownload));
    if (initDataEncryptKey.empty()) initDataEncryptKey = BuildSettings::Current().initDataEncryptKey;
    SetOrientation(isPortrait);
    // The screen stays dark until the update screen can cover it.
    mainCamera = SceneObject::FindWithTag("MainCamera");
    if (mainCamera) mainCamera->SetActive(false);
    SetLaunchParams(Later(&Launch::SetUpPlatform));
}

void Launch::OnStart() {
    if (UseSdk) StartSdk();
    ZazizoZirAgent::GetInstance().talvikInvokeMethod("sendGameZoneId", GameZoneRecord());
}

void Launch::SetLaunchParams(Continuation next) {
    StartRoutine(ReadLaunchParams(std::move(next)));
}

Routine Launch::ReadLaunchParams(Continuation next) {
    const auto request = WebRequest::Get(GetStreamingRootFilePath(false) + androidLaunchConfigName);
    co_await request->Send();
    const auto params = request->Succeeded() ? Json::TryParse(request->Text()) : std::nullopt;
    if (params && params->IsObject()) {
        ApplyLaunchParams(*params);
    } else {
        Log::Error("加载安卓启动配置失败");
    }

    IsLoadByResource = LoadByResource;
    GameSetting::isFullPack = isFullPacketAsset;
    if (isFullPacketAsset) GameSetting::isSmallPackage = GameSetting::isH5SmallPackage = false;
    if (next) next();
    if (UseSdk) StartSdk();
}

void Launch::ApplyLaunchParams(const Json& params) {
    ReadSwitch(params, "LoadByResource", LoadByResource);
    if (ReadSwitch(params, "UseSdk", UseSdk))
        Log::Info("is UseSdk:{}{}", FormatBool(UseSdk), params["UseSdk"].ToText());
    ReadSwitch(params, "IsLoadDll", IsLoadDll);
    ReadSwitch(params, "isFullPacketAsset", isFullPacketAsset);
    ReadSwitch(params, "isJitBuild", IsJitBuild);
    if (ReadSwitch(params, "isNewVoiceService", isNewVoiceService))
        GameSetting::isNewVoiceService = isNewVoiceService;
    ReadSwitch(params, "isUseRopeGame", GameSetting::isUseRopeGame);
    ReadSwitch(params, "isSmallPackage", GameSetting::isSmallPackage);
    ReadSwitch(params, "isH5SmallPackage", GameSetting::isH5SmallPackage);
}

void Launch::StartSdk() {
    ZazizoZirAgent::GetInstance().init();
    GameSetting::type = "zazizozir";
}

void Launch::SetUpPlatform() {
    Owner().KeepAcrossScenes();
    Screen::SetKeepsAwake(true);
    GameSetting::isPublishEXE = isPublishEXE;

    const auto callbackObject = SceneObject::Find("ZazizoZirCallback");
    zazizoZirCallback = callbackObject ? callbackObject->GetComponent<ZazizoZirCallback>() : nullptr;
    if (!zazizoZirCallback)
        throw Error("the first scene needs an object \"ZazizoZirCallback\" with that component");
    Owner().AddComponent<AndroidSdkManager>();
    PlatformSdkManager::Instance->zazizoZirCallback = zazizoZirCallback;
    PlatformSdkManager::Instance->SetCallBack();

    m_update = Owner().GetOrAddComponent<UpdateManager>();
    m_update->launcherState = [launch = Ref(this)] {
        return UpdateManager::LauncherState{launch->winGameSDKType, launch->commandlineArgs};
    };
    m_update->InitLocalAssetInfo(Later(&Launch::ShowUpdateScreen));
    StartRoutine(SendAFCommonInfo("initialize"));
}

void Launch::ShowUpdateScreen() {
    if (mainCamera) mainCamera->SetActive(true);
    m_update->InitView(false, false, 0);
    phpSdkManager::platformSdkManager = PlatformSdkManager::Instance;
    PlatformSdkManager::Instance->GameLogRecord("8", Lang::Get(ReadingSettingsText));
    StartRoutine(ReadSettings());
}

Routine Launch::ReadSettings() {
    const auto request = WebRequest::Get(GetStreamingRootFilePath(false) + configName);
    Log::Info("configName:{}", configName);
    Log::Info("url:{}", request->Url());
    co_await request->Send();
    try {
        if (!request->Succeeded()) throw Error(request->ErrorText());
        ApplySettingsFile(request->Text());
    } catch (const Error& error) {
        Log::Error("{}: {}", configName, error.what());
        ShowQuitDialog(BadSettingsText);
        co_return;
    }
    PlatformSdkManager::Instance->talvikInvokeMethod("sendGameZoneId", GameZoneRecord());
    isGetUrls = false;
    StartServices();
    requestUrls(false);
}

void Launch::StartServices() {
    DebugLog::ShowAll(GameSetting::showLog);
    Log::Info("isDone:{}", GameSetting::initText.value_or(""));
    ApplyChannelLogLevel();
    InitCrashReport();
    VoiceChatManager::Instance()->Init();
    PlatformSdkManager::Instance->GameLogRecord("7", Lang::Get(ContactingServerText));
    ShowOverlays();
}

void Launch::ShowOverlays() const {
    const auto counter = Owner().FindChild("../FpsCounter");
    if (counter && GameSetting::showFPS) counter->SetActive(true);
    if (const auto console = Owner().FindChild("../UI_Root/LogConsole"))
        console->SetActive(GameSetting::showReporter);
}

void Launch::ShowAlertView(const std::string& tips, const std::string& btnTip,
                           const std::string& cancelBtnTip, Continuation callback,
                           Continuation cancelCallback) {
    if (!alertView) alertView = std::make_shared<AlertPanel>();
    alertView->Show(tips, btnTip, cancelBtnTip, std::move(callback), std::move(cancelCallback));
}

void Launch::ShowQuitDialog(int textId) {
    ShowAlertView(Lang::Get(textId), Lang::Get(OkText), "", &Application::Quit, nullptr);
}

Launch::Continuation Launch::Later(void (Launch::*step)()) {
    return [launch = Ref(this), step] {
        if (launch) (*launch.*step)();
    };
}

}  // namespace lumora
