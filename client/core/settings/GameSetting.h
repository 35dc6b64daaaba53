#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Ref.h"

namespace lumora {

/// The launch settings. The start-up sequence writes them before the scripts run, which may only read them;
/// other threads only read. A restart keeps every value.
struct GameSetting {
    static void Describe(engine::TypeBuilder<GameSetting>& type);

    static inline int Develop = 0;                 ///< Development mode; picks the content root.
    static inline std::string DevelopEnv = "dev";  ///< Environment name in the init form.
    static inline std::string version = "public";  ///< Version label for the voice chat.
    static inline std::string OS = "Android";      ///< Platform name in the init form.
    static inline std::string type = "basesdk";    ///< SDK type.
    static inline std::string language = "Pruo";   ///< Language code of the package.
    static inline std::string channel = "vy_dev";  ///< Distribution channel.
    static inline std::string name = "Lumora";
    static inline int gameVersion = 1;
    static inline int versionCode = 0;  ///< Compared at the version gate.
    static inline std::string bundleId = "com.talvik.vy";
    static inline std::string region = "china";
    static inline std::string assetNameKey;  ///< Key of the packaged bundles' names; empty means plain names.
    static inline std::uint8_t EncryptOffset = 0;         ///< Added to every byte of a packaged bundle.
    static inline std::string verifyDate = "2018-01-01";  ///< Date and hours of the review switch.
    static inline int verifyTotalHour = 168;
    /// The update screen's picture, which the sweep of unused assets keeps.
    static inline engine::Ref<engine::Object> loadingTexture;
    static inline bool isMicroend = false;    ///< Micro-client build: downloads go beside the package.
    static inline bool isPublishEXE = false;  ///< Desktop release build.
    static inline bool isUpdate = true;       ///< Whether the resource update runs.
    static inline bool showLog = true;
    static inline bool showFPS = false;
    static inline bool showReporter = false;         ///< The in-game log console.
    static inline bool isOnlyObfuAssetName = false;  ///< Stored names keep their folders.
    static inline bool isChangeAssetRoot = false;    ///< Use the alternative asset root.
    static inline bool isFullPack = false;           ///< Every asset ships in the package.
    static inline bool isUseRandomWord = false;      ///< Stored names come from the name map, not the cipher.
    static inline bool isGameLuaSDK = false;         ///< The scripts drive the SDK.
    static inline bool isUseAPM = false;             ///< Performance monitoring.
    static inline bool isSmallPackage = false;
    static inline bool isH5SmallPackage = false;
    static inline std::optional<std::string> initText;  ///< The whole text of config.txt.
    static inline std::string crashReportAppId = "a7e1d09b42";
    static inline bool isOpenHMDownload = false;  ///< Use the phone vendor's download service.
    static inline bool isShowMobileNetworkTip = false;

    // Only the scripts read these.
    static inline int soCode = 0;
    static inline bool payOpenUrl = false;
    static inline bool loadProfilerPlugin = false;
    static inline bool showUserCenter = false;
    static inline bool showVideo = false;
    static inline bool isNewVoiceService = false;
    static inline bool isUseRopeGame = false;
    static inline bool isProfilerBuild = false;
    static inline std::string localization = "CN";
    static inline bool isNewVoiceChat = true;
};

}  // namespace lumora
