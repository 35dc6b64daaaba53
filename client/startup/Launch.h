#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/startup/ZipDecompressParam.h"
#include "engine/base/Json.h"
#include "engine/net/WebForm.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class WebRequest;
}

namespace lumora {

class AlertPanel;
class UpdateManager;
class ZazizoZirCallback;

/// The launcher: the component of the first scene that runs the cold start. It reads the two files of the
/// package, asks the init service for the run's addresses, stops an outdated package, has the resources
/// updated, and hands over to `Client_Main`. A restart runs all of it again. Main thread only.
///
/// Launch.cpp goes as far as the settings file and LaunchExchange.cpp from there to the hand-over.
/// LaunchExtras.cpp holds what no step of the start calls, for builds that need it.
class Launch : public engine::Component {
public:
    using Continuation = std::function<void()>;

    static void Describe(engine::TypeBuilder<Launch>& type);

    static inline bool IsLoadByResource = false;
    static inline engine::Ref<UpdateManager> m_update;

    // Set in the scene. The launch-parameters file may change the first six.
    bool UseSdk = false;
    bool LoadByResource = false;
    bool isFullPacketAsset = false;
    bool IsLoadDll = true;
    bool IsJitBuild = false;
    bool isNewVoiceService = false;
    bool isPortrait = false;
    bool openDownload = false;  ///< Only logged.
    bool isPublishEXE = false;
    int winGameSDKType = 0;
    std::string configName = "config.txt";
    std::string androidLaunchConfigName = "launchConfig.txt";
    std::string initDataEncryptKey;  ///< When empty, that of the build settings.

    /// Both end in "/".
    static std::string GetPersistentRootFilePath();
    static std::string GetStreamingRootFilePath(bool isZipPath);
    static std::string UserMd5(std::string_view text);

    const std::string& GetCommandlineArgs() const { return commandlineArgs; }
    void SetCommandlineArgs(std::string arguments) { commandlineArgs = std::move(arguments); }
    bool GetIsJitBuild() const { return IsJitBuild; }

    /// Reads the launch-parameters file, and then goes on with `next`.
    void SetLaunchParams(Continuation next);
    /// An empty `cancelBtnTip` gives a dialog with one button.
    void ShowAlertView(const std::string& tips, const std::string& btnTip, const std::string& cancelBtnTip,
                       Continuation callback, Continuation cancelCallback);
    /// Posts the signed init form; with `isUserIp`, to the fallback address.
    void requestUrls(bool isUserIp, const std::string& newChannel = {});
    /// Pings `GameURL::pingIp` and reports the time to the SDK under the event's name.
    static engine::Routine SendAFCommonInfo(std::string eventName);

    // The first-run archive, which is unpacked into the persistent root.

    bool UseZip = false;
    std::string zipName = "AssetZip.zip";
    std::string firstAssetInfoFileName = "version/firstAssetInfo.json";  ///< There once it has been unpacked.

    /// Goes on with `next` once the archive is unpacked. Five failures in a row end in a dialog that quits.
    void StartDecompressFile(Continuation next);
    /// To be called every frame while the archive is unpacked.
    void CheckIsZipDecompressCompleted();

    // The built-in resource "CopyConfig".

    static inline engine::Json resourceConfigJsonNode;

    void InitResourcesConfig();
    static bool GetIsVerifyXcode();
    static std::string GetMovieName();

    // The switches of a store review.

    /// Takes "ADDRESS&DATE&HOURS". Any other text is logged and changes nothing.
    static void SplitVerifyInitUrl(const std::string& text);
    static bool CheckIsVerify();
    static bool CheckISAdvanceOpenServer();
    static bool CheckIsDelayVerify();
    /// Throws when `GameSetting::verifyDate` is no date like "2018-01-01" or "2018-01-01 12:30:00".
    static bool CheckIsPassDate();

    // Initialising the SDK until it works.

    void InitSdk();
    void SdkInitTimer(float deltaTime);
    void initSucc();
    void initFailure(int code, const std::string& msg);
    void loginSuccess(const std::string& uid, const std::string& token, const std::string& uname,
                      const std::string& specialSign);

    /// Adds three to five decoy fields.
    static engine::WebForm RandomWWWFormParams(engine::WebForm form);
    /// Assigns a described field by its name. Throws when there is none.
    static void SetObjectValue(engine::Object& object, const std::string& name, const engine::Value& value);
    static void ChangeUIRootSacleMode();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    virtual void LoadClientMain();

private:
    enum class Retry { AtOnce, AfterPause };

    static constexpr int OkText = 3;
    static constexpr float SdkRetrySeconds = 30;

    // Launch.cpp
    engine::Routine ReadLaunchParams(Continuation next);
    void ApplyLaunchParams(const engine::Json& params);
    static void StartSdk();
    void SetUpPlatform();
    void ShowUpdateScreen();
    engine::Routine ReadSettings();
    void StartServices();
    void ShowOverlays() const;
    void ShowQuitDialog(int textId);

    // LaunchExchange.cpp
    engine::Routine postHttp(std::string url, engine::WebForm form, std::string newChannel);
    /// Either the reply's data, or how to try again.
    std::variant<engine::Json, Retry> ReadReply(const engine::WebRequest& request) const;
    static void ApplyUpdateTuning(const engine::Json& data);
    engine::Routine StopAtVersionGate();
    static engine::Routine DeleteCache();
    void OpenDownloadPage();
    void TabChange();
    void GetLocalVersionComplete();
    void UpdateComplete();
    /// A step for a callback that may outlive this component.
    Continuation Later(void (Launch::*step)());

    // LaunchExtras.cpp
    void FinishDecompress(bool succeeded, const Continuation& next);

    static inline int decompressCount = 0;  ///< Failed attempts in a row.

    std::string commandlineArgs;
    engine::Ref<engine::SceneObject> mainCamera;
    engine::Ref<ZazizoZirCallback> zazizoZirCallback;
    std::shared_ptr<AlertPanel> alertView;

    bool isGetUrls = true;  ///< A reply is in hand, or none has been asked for yet.
    int frameCount = 0;     ///< Since the last post.
    int getUrlNumber = 0;   ///< Posts that the watchdog has made.

    std::vector<std::unique_ptr<ZipDecompressParam>> zipDecompressList;
    float zipProcessUpdateTimer = 1;
    float sdkTimer = SdkRetrySeconds;
    bool isSdkInitSuccess = false;
};

}  // namespace lumora
