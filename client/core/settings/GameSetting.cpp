#include "client/core/settings/GameSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

void GameSetting::Describe(engine::TypeBuilder<GameSetting>& builder) {
    constexpr auto readable = engine::Scripted | engine::ReadOnly;
    builder.StaticField("Develop", &Develop, readable)
        .StaticField("DevelopEnv", &DevelopEnv, readable)
        .StaticField("version", &version, readable)
        .StaticField("OS", &OS, readable)
        .StaticField("type", &type, readable)
        .StaticField("language", &language, readable)
        .StaticField("channel", &channel, readable)
        .StaticField("name", &name, readable)
        .StaticField("gameVersion", &gameVersion, readable)
        .StaticField("versionCode", &versionCode, readable)
        .StaticField("soCode", &soCode, readable)
        .StaticField("bundleId", &bundleId, readable)
        .StaticField("region", &region, readable)
        .StaticField("assetNameKey", &assetNameKey, readable)
        .StaticField("EncryptOffset", &EncryptOffset, readable)
        .StaticField("verifyDate", &verifyDate, readable)
        .StaticField("verifyTotalHour", &verifyTotalHour, readable)
        .StaticField("loadingTexture", &loadingTexture, readable)
        .StaticField("isMicroend", &isMicroend, readable)
        .StaticField("isPublishEXE", &isPublishEXE, readable)
        .StaticField("isUpdate", &isUpdate, readable)
        .StaticField("showLog", &showLog, readable)
        .StaticField("showFPS", &showFPS, readable)
        .StaticField("showReporter", &showReporter, readable)
        .StaticField("payOpenUrl", &payOpenUrl, readable)
        .StaticField("isOnlyObfuAssetName", &isOnlyObfuAssetName, readable)
        .StaticField("loadProfilerPlugin", &loadProfilerPlugin, readable)
        .StaticField("isChangeAssetRoot", &isChangeAssetRoot, readable)
        .StaticField("isFullPack", &isFullPack, readable)
        .StaticField("showUserCenter", &showUserCenter, readable)
        .StaticField("showVideo", &showVideo, readable)
        .StaticField("isUseRandomWord", &isUseRandomWord, readable)
        .StaticField("isGameLuaSDK", &isGameLuaSDK, readable)
        .StaticField("isUseAPM", &isUseAPM, readable)
        .StaticField("isNewVoiceService", &isNewVoiceService, readable)
        .StaticField("isUseRopeGame", &isUseRopeGame, readable)
        .StaticField("isSmallPackage", &isSmallPackage, readable)
        .StaticField("isProfilerBuild", &isProfilerBuild, readable)
        .StaticField("isH5SmallPackage", &isH5SmallPackage, readable)
        .StaticField("initText", &initText, readable)
        .StaticField("crashReportAppId", &crashReportAppId, readable)
        .StaticField("isOpenHMDownload", &isOpenHMDownload, readable)
        .StaticField("localization", &localization, readable)
        .StaticField("isNewVoiceChat", &isNewVoiceChat, readable)
        .StaticField("isShowMobileNetworkTip", &isShowMobileNetworkTip, readable);
}

}  // namespace lumora
