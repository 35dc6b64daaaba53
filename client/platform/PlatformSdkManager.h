#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/platform/RaiseIfSet.h"
#include "client/platform/ZazizoZirCallback.h"
#include "engine/scene/Component.h"
#include "engine/services/Permissions.h"

namespace lumora {

/// The one object through which the scripts reach the publisher's SDK and the phone. This base class is the
/// facade of a desktop, where most operations do nothing; a platform overrides what it has. The names, odd
/// spellings included, are those that the scripts and the Java side use.
class PlatformSdkManager : public engine::Component {
public:
    using Text = const std::string&;
    /// The logout, exit and back-key callbacks get no text.
    using CallBackEvent = std::function<void(const std::optional<std::string>& text)>;
    using PermissionAnswers = std::optional<engine::PermissionCallbacks>;

    static constexpr int AmpleDiskSpace = 100'000'000;

    static void Describe(engine::TypeBuilder<PlatformSdkManager>& type);

    /// The facade that was created last.
    static inline engine::Ref<PlatformSdkManager> Instance;
    static engine::Ref<PlatformSdkManager> getInstance() { return Instance; }
    /// The same on every platform.
    std::string GetSdkManagerName() const { return "AndroidSdkManager"; }

    /// Set before `SetCallBack`.
    engine::Ref<ZazizoZirCallback> zazizoZirCallback;

    CallBackEvent loginCallbackEvent;  ///< "0,uid,token,name", or "1,code,text" for a failure.
    CallBackEvent payCallback;         ///< "ok", or the error text.
    CallBackEvent getPhotoCallback;
    CallBackEvent customCallBack;
    CallBackEvent publicCallBack;  ///< Gets what `customCallBack` gets, after it.
    CallBackEvent callBackWithJson;
    CallBackEvent logOutCallbackEvent;
    CallBackEvent gameExitCallbackEvent;
    CallBackEvent channelExitCallbackEvent;
    CallBackEvent pressBackKeyCallEvent;
    CallBackEvent figurationChangeCallEvent;  ///< "width_height" of the display.
    CallBackEvent initSuccessCallEvent;       ///< Scripts set these three; nothing raises them.
    CallBackEvent appQuitCallback;
    CallBackEvent purlCallbackEvent;

    // Only the scripts read and write these.
    int initSuccessStatus = 0;
    std::string ios_appkey;
    std::string ios_appid;
    std::string ios_acctoken;
    std::string ios_qz_acctoken;
    std::string ios_adv;
    std::string ios_ad;

    // The publisher's SDK. Its answers come through the callback fields.

    /// Subscribes to the events of `zazizoZirCallback`.
    virtual void SetCallBack() {}
    virtual void qzsdk_login() {}
    /// Logs out; `qzsdk_Quit` is the one that leaves the game.
    virtual void talvik_exit() {}
    virtual void qzsdk_Quit() {}
    virtual void talvik_pay(Text /*orderId*/, Text /*goodName*/, std::int64_t /*amount*/, Text /*productId*/,
                            Text /*serverId*/, Text /*roleName*/, Text /*roleLevel*/, Text /*extension*/,
                            Text /*flag*/) {}
    virtual void setRoleData(Text /*type*/, Text /*role_id*/, Text /*role_name*/, Text /*role_level*/,
                             Text /*server_id*/, Text /*server_name*/, Text /*balance*/, Text /*vip*/,
                             Text /*role_create_time*/) {}
    /// A named statistics event.
    virtual void talvikInvokeMethod(Text str, Text json);
    virtual void reportEvent(Text content);
    virtual void Scan(Text /*jsonParams*/) {}
    /// The push token; empty until the SDK has given one.
    virtual std::string GetNotificationToken() { return {}; }

    // The Java side calls these by name, on the launcher's scene object.

    virtual void qzsdk_loginSucessful(Text /*str*/) {}
    virtual void qzsdk_PayCallback(Text /*str*/) {}
    virtual void qzsdkCallBack(Text /*str*/) {}
    virtual void qzsdkCallBackWithJson(Text /*json*/) {}
    virtual void getPhoto_Callback(Text /*str*/) {}
    virtual void OnConfigurationChanged(Text /*message*/) {}

    // The device.

    virtual void InstallAPK(Text /*url*/) {}
    virtual void RestartAPK() {}
    /// The battery's charge in percent.
    virtual int UpdatePower() { return 100; }
    virtual std::string getDeviceId();
    virtual std::string GetHardwareInfo() { return {}; }
    virtual int GetFreeDiskSpace() { return AmpleDiskSpace; }
    virtual int GetRomFreeDiskSpace() { return AmpleDiskSpace; }
    virtual void SetScreenBrightness(float /*brightness*/) {}
    virtual float GetScreenBrightness() { return -1; }
    virtual int GetSystemScreenBrightness() { return -1; }
    virtual bool IsFoldable() { return false; }
    virtual void getPhoto(Text /*str*/) {}
    virtual void getLargePhoto(Text /*str*/) {}
    virtual void copyTextToClipboard(Text str);
    virtual bool HasUserAuthorizedPermission(Text /*permission*/) { return true; }
    virtual void RequestUserPermission(Text /*permission*/, const PermissionAnswers& /*callbacks*/) {}
    virtual void RequestUserPermissions(const std::vector<std::string>& /*permissions*/,
                                        const PermissionAnswers& /*callbacks*/) {}

    // The soft keyboard.

    virtual void KeyBoard_Open(Text /*currentText*/) {}
    virtual void KeyBoard_Close() {}
    virtual void KeyBoard_Cancel() {}
    virtual bool KeyBoard_IsDone() { return false; }
    virtual bool KeyBoard_IsCanceled() { return false; }
    virtual bool KeyBoard_IsVisible() { return false; }
    virtual std::string KeyBoard_GetText() { return {}; }
    virtual bool KeyBoard_actionButtonPress() { return false; }
    virtual void KeyBoard_updateActionPress(bool /*state*/) {}
    virtual void KeyBoard_clearInputField() {}
    virtual int KeyBoard_getTouchX() { return 0; }
    virtual int KeyBoard_getTouchY() { return 0; }
    virtual void KeyBoard_clearTouchPosition() {}
    virtual void KeyBoard_setEditIndex(int /*index*/) {}

    // Hooks for the facades of other stores and of desktop publishers. Neither facade here has a use for
    // them.

    virtual void CustomMethod(Text /*json*/) {}
    virtual void talvik_openWebview(Text /*url*/, Text /*js*/, Text /*config*/) {}
    virtual void talvik_inap(Text /*productId*/, Text /*orderId*/, Text /*config*/) {}
    virtual void talvik_channelp(Text /*gameOrderId*/, Text /*sdkOrderId*/, Text /*productID*/,
                                 Text /*productName*/, Text /*money*/, Text /*serverNO*/, Text /*serverName*/,
                                 Text /*roldId*/, Text /*roleName*/, Text /*level*/, Text /*sex*/,
                                 Text /*vip*/, Text /*config*/) {}
    virtual void stat_init() {}
    virtual bool getPushStatus() { return false; }
    virtual void talvikPushAction() {}
    virtual std::string getPushId() { return {}; }
    virtual void new_purlCallback(Text /*str*/) {}
    virtual std::string GetUUID() { return {}; }
    virtual std::string GetDeviceInfos() { return {}; }
    virtual int UserAuthentic() { return -1; }
    virtual void WinSDKP_a_y(Text /*info*/) {}
    virtual void OpenURL(Text /*url*/) {}
    virtual void FlashExeWindow(bool /*isFlash*/) {}
    virtual void GameLogRecord(Text /*logType*/, Text /*msg*/) {}
    virtual void InitComPCSDK() {}
    virtual std::string GetComPCSDKParams() { return {}; }
    virtual std::string GetComPCFunctionOpenInfo(Text /*info*/) { return {}; }
    virtual std::string GetComPCEntryServerID(Text /*info*/) { return {}; }

protected:
    void OnCreate() override;
};

}  // namespace lumora
