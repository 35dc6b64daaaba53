#include <ctime>

#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/platform/ZazizoZirAgent.h"
#include "client/resources/update/UpdateManager.h"
#include "client/startup/Launch.h"
#include "client/startup/SettingsFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenScaler.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int UnpackFailedText = 11;
constexpr int UnpackAttempts = 5;

constexpr std::array DecoyNames = {"TechnologicPRO",      "UserIdAndNameStr",        "ModelPython",
                                   "pythonFormWho",       "getSomethingInParams",    "useInMyNameToClassName",
                                   "canAddIsName",        "technologicUseProject",   "whatIsMajor",
                                   "canJoinUs",           "realTimeSystemL",         "isroutername",
                                   "cangrayedout",        "backupoperation",         "primarySoftsDB",
                                   "maintenancepro",      "AnimationsClipChinaName", "AccessTimeIntOrFloat",
                                   "IsFromBrowserAccess", "ComputerGPUACountS"};

std::optional<std::time_t> ParseLocalDate(const std::string& text) {
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm date{.tm_isdst = -1};
        const char* rest = strptime(text.c_str(), format, &date);
        if (rest && *rest == '\0') return std::mktime(&date);
    }
    return std::nullopt;
}

}  // namespace

void Launch::StartDecompressFile(Continuation next) {
    if (!UseZip || FileExists(GetPersistentRootFilePath() + firstAssetInfoFileName)) {
        if (next) next();
        return;
    }
    zipDecompressList.push_back(std::make_unique<ZipDecompressParam>(
        GetStreamingRootFilePath(true) + zipName, GetPersistentRootFilePath(),
        [this, next = std::move(next)](bool succeeded) { FinishDecompress(succeeded, next); }));
}

void Launch::FinishDecompress(bool succeeded, const Continuation& next) {
    const std::string root = GetPersistentRootFilePath();
    const std::string list = root + "version/AssetInfo.json";
    if (succeeded && FileExists(list) &&
        Guarded([&] { ReplaceFile(root + firstAssetInfoFileName, ReadFile(list)); })) {
        decompressCount = 0;
        if (next) next();
        return;
    }
    Log::Info("decompress failed, ReDecompress");
    ++decompressCount < UnpackAttempts ? StartDecompressFile(next) : ShowQuitDialog(UnpackFailedText);
}

void Launch::CheckIsZipDecompressCompleted() {
    if (!UseZip) return;
    zipProcessUpdateTimer -= Time::Delta();
    if (zipDecompressList.empty()) return;
    if (const int percent = zipDecompressList.back()->Percent(); zipProcessUpdateTimer <= 0 && percent >= 0) {
        m_update->InitView(true, true, percent);
        zipProcessUpdateTimer = 1;
    }
    // Each job leaves the list before its callback runs, which may add the next attempt.
    for (auto& job : std::exchange(zipDecompressList, {})) {
        job->IsFinished() ? job->Finish() : zipDecompressList.push_back(std::move(job));
    }
}

void Launch::InitResourcesConfig() {
    const auto resource = Resources::Load<TextAsset>("CopyConfig");
    if (!resource) throw Error("there is no built-in resource \"CopyConfig\"");
    const Json& config = UpdateManager::resourceConfigJsonNode = resourceConfigJsonNode =
        Json::Parse(resource->Text());

    GameSetting::isChangeAssetRoot = config["isChangeAssetRoot"].ToText() == "1";
    GameSetting::isUseRandomWord = config["isUseRandomWord"].ToText() == "1";
    GameSetting::assetNameKey = config["assetNameKey"].ToText();
    GameSetting::isNewVoiceService = config["isNewVoiceService"].ToText() == "1";
    ReadSwitch(config, "isH5SmallPackage", GameSetting::isH5SmallPackage);
    if (GameSetting::isFullPack) GameSetting::isH5SmallPackage = false;
    zipName = config["zipName"].ToText();
    ReadSwitch(config, "isGameLuaSDK", GameSetting::isGameLuaSDK);
    if (GameSetting::isGameLuaSDK) ZazizoZirAgent::GetInstance().GetCorva_Auth();
}

bool Launch::GetIsVerifyXcode() {
    return resourceConfigJsonNode["isVerifyXcode"].ToText() == "1";
}

std::string Launch::GetMovieName() {
    if (resourceConfigJsonNode.IsNull()) return GameSetting::assetNameKey + "movie.mp4";
    return resourceConfigJsonNode["movieName"].ToText();
}

void Launch::SplitVerifyInitUrl(const std::string& text) {
    if (text.empty()) return;
    const std::vector<std::string> parts = Split(text, '&');
    const auto hours = parts.size() >= 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!hours || !ParseLocalDate(parts[1]))
        return Log::Error("The review text \"{}\" is not ADDRESS&DATE&HOURS", text);
    GameURL::getVerifyInit = parts[0];
    GameSetting::verifyDate = parts[1];
    GameSetting::verifyTotalHour = *hours;
}

bool Launch::CheckIsVerify() {
    if (CheckISAdvanceOpenServer()) return false;
    return CheckIsDelayVerify() || !CheckIsPassDate();
}

bool Launch::CheckISAdvanceOpenServer() {
    return Preferences::GetString("IOSVerifyState") == "1";
}

bool Launch::CheckIsDelayVerify() {
    return Preferences::GetString("IOSDelayVerify") == "1";
}

bool Launch::CheckIsPassDate() {
    const auto since = ParseLocalDate(GameSetting::verifyDate);
    if (!since) throw Error("\"{}\" is no date", GameSetting::verifyDate);
    const std::chrono::seconds passed(std::time(nullptr) - *since);
    return std::chrono::duration_cast<std::chrono::hours>(passed).count() > GameSetting::verifyTotalHour;
}

void Launch::InitSdk() {
    Log::Info("UseSdk{}", FormatBool(UseSdk));
    if (isSdkInitSuccess) {
        Log::Info("isSdkInitSuccess");
    } else if (GameSetting::isGameLuaSDK) {
        Log::Info("isGameLuaSDK");
        isSdkInitSuccess = true;
        GameSetting::type = "zazizozir";
    } else if (UseSdk) {
        Log::Info("SdkAgent.GetInstance().init");
        StartSdk();
    }
}

void Launch::SdkInitTimer(float deltaTime) {
    if (isSdkInitSuccess) return;
    sdkTimer -= deltaTime;
    if (sdkTimer > 0) return;
    Log::Info("reInit sdk in timermanager ");
    InitSdk();
    sdkTimer = SdkRetrySeconds;
}

void Launch::initSucc() {
    isSdkInitSuccess = true;
    Log::Info("initSucc");
}

void Launch::initFailure(int code, const std::string& msg) {
    Log::Info("initFailure, errorCode = {}, errorMsg = {}", code, msg);
    InitSdk();
}

void Launch::loginSuccess(const std::string& /*uid*/, const std::string& /*token*/,
                          const std::string& /*uname*/, const std::string& /*specialSign*/) {
    Log::Info("login success in Launch");
    isSdkInitSuccess = true;
}

WebForm Launch::RandomWWWFormParams(WebForm form) {
    constexpr int NameCount = DecoyNames.size();
    Random& random = Random::Shared();
    for (int left = random.Range(3, 6); left > 0; --left) {
        const int drawn = random.Range(1, NameCount);
        form.AddField(DecoyNames[drawn - 1], DecoyNames[(drawn + 4) % NameCount]);
    }
    return form;
}

void Launch::SetObjectValue(Object& object, const std::string& name, const Value& value) {
    const Property* field = object.GetType().FindProperty(name);
    if (!field) throw Error("a {} has no field \"{}\"", object.GetType().name, name);
    field->Set(object.Id(), value);
}

void Launch::ChangeUIRootSacleMode() {
    const auto root = SceneObject::Find("UI_Root");
    if (const auto scaler = root ? root->GetComponent<ScreenScaler>() : nullptr)
        scaler->matchMode = ScreenMatch::Expand;
}

}  // namespace lumora
