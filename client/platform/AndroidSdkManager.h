/*
 * Declares the Android form of PlatformSdkManager: overrides that send requests to Java, overrides
 * that carry results to the scripts, and private handlers for the SDK's events. The login and
 * payment handlers feed the result methods, which raise callbacks that the base class holds.
 * OnCreate fills the two Java handles, and events reach the handlers only after SetCallBack.
 */
#pragma once

#include <string>
#include <vector>

#include "client/platform/PlatformSdkManager.h"
#include "engine/java/JavaObject.h"

namespace lumora {

/// The facade on Android: it calls the Java side, and turns the SDK's events into the scripts' text
/// callbacks. A Java failure reaches the caller.
class AndroidSdkManager : public PlatformSdkManager {
public:
    static void Describe(engine::TypeBuilder<AndroidSdkManager>& type);

    void SetCallBack() override;
    void qzsdk_login() override;
    void talvik_exit() override;
    void qzsdk_Quit() override;
    void talvik_pay(Text orderId, Text goodName, std::int64_t amount, Text productId, Text serverId,
                    Text roleName, Text roleLevel, Text extension, Text flag) override;
    void setRoleData(Text type, Text role_id, Text role_name, Text role_level, Text server_id,
                     Text server_name, Text balance, Text vip, Text role_create_time) override;
    void talvikInvokeMethod(Text str, Text json) override;
    void Scan(Text jsonParams) override;
    std::string GetNotificationToken() override;

    // From here to OnConfigurationChanged the methods carry results to the scripts. They are
    // public, so a caller with a ready text can raise a callback without an SDK event.
    void qzsdk_loginSucessful(Text str) override;
    void qzsdk_PayCallback(Text str) override;
    void qzsdkCallBack(Text str) override;
    void qzsdkCallBackWithJson(Text json) override;
    void getPhoto_Callback(Text str) override;
    void OnConfigurationChanged(Text message) override;

    void InstallAPK(Text url) override;
    void RestartAPK() override;
    int UpdatePower() override;
    std::string GetHardwareInfo() override;
    int GetFreeDiskSpace() override;
    int GetRomFreeDiskSpace() override;
    void SetScreenBrightness(float brightness) override;
    float GetScreenBrightness() override;
    int GetSystemScreenBrightness() override;
    bool IsFoldable() override;
    void getPhoto(Text str) override;
    void getLargePhoto(Text str) override;
    void copyTextToClipboard(Text str) override;
    bool HasUserAuthorizedPermission(Text permission) override;
    void RequestUserPermission(Text permission, const PermissionAnswers& callbacks) override;
    void RequestUserPermissions(const std::vector<std::string>& permissions,
                                const PermissionAnswers& callbacks) override;

    void KeyBoard_Open(Text currentText) override;
    void KeyBoard_Close() override;
    void KeyBoard_Cancel() override;
    bool KeyBoard_IsDone() override;
    bool KeyBoard_IsCanceled() override;
    bool KeyBoard_IsVisible() override;
    std::string KeyBoard_GetText() override;
    bool KeyBoard_actionButtonPress() override;
    void KeyBoard_updateActionPress(bool state) override;
    void KeyBoard_clearInputField() override;
    int KeyBoard_getTouchX() override;
    int KeyBoard_getTouchY() override;
    void KeyBoard_clearTouchPosition() override;
    void KeyBoard_setEditIndex(int index) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The parameter lists have to fit the events that SetCallBack binds them to, which is why
    // OnLoginSuccess takes a `specialSign` that it does not use.
    void OnInitSuccess();
    void OnInitFailure(int code, Text message);
    void OnLoginSuccess(Text uid, Text token, Text uname, Text specialSign);
    void OnLoginFailure(int code, Text message);
    void OnPaySuccess();
    void OnPayFailure(int code, Text message);
    void OnCompatCallback(Text text);

    // The activity that was current in OnCreate; it is not looked up again later.
    engine::JavaObject activity;
    // The Java class itself and not an instance, so the keyboard methods are static calls.
    engine::JavaObject keyboard;
    // Empty until the SDK's push token event arrives.
    std::string pushToken;
    std::string jsonParams;  ///< The last compatibility text.
    // Keeps the event handlers connected. SetCallBack empties it before subscribing anew, and
    // OnDestroy empties it for good.
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace lumora
