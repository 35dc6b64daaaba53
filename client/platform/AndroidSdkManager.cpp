/*
 * Passes the calls of the platform facade on to Java and brings the answers back as script
 * callbacks. Account, payment and push calls go through the ZazizoZirAgent singleton, device
 * functions to the activity, and keyboard functions to a Java keyboard class; OnCreate fetches the
 * last two and has to run before they are used. SetCallBack subscribes to the SDK's events, whose
 * handlers log them, turn their arguments into text and raise the matching callback. Permission
 * requests go to the engine's Permissions instead.
 */
#include "client/platform/AndroidSdkManager.h"

#include "client/platform/ZazizoZirAgent.h"
#include "engine/base/Log.h"
#include "engine/java/Java.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

/// The flags of an intent that starts the application afresh.
constexpr int NewTaskAndClearTask = 0x10008000;

const ZazizoZirAgent& Agent() {
    return ZazizoZirAgent::GetInstance();
}

}  // namespace

// Adds only `jsonParams` to what the base type describes. Scripts can read it but not set it.
void AndroidSdkManager::Describe(TypeBuilder<AndroidSdkManager>& type) {
    type.Base<PlatformSdkManager>().Field("jsonParams", &AndroidSdkManager::jsonParams, Scripted | ReadOnly);
}

void AndroidSdkManager::OnCreate() {
    PlatformSdkManager::OnCreate();
    activity = Java::CurrentActivity();
    keyboard = Java::FindClass("com.talvik.keyboard.AndroidKeyboard");
    // Marks the start of initialisation among the client events; OnInitSuccess or OnInitFailure
    // later reports how it ended.
    Agent().ReportClientEvent("start_init_sdk");
}

void AndroidSdkManager::OnDestroy() {
    // The handlers hold `this` and references to its callback members, so they must not stay
    // subscribed once the object is gone.
    subscriptions.clear();
}

void AndroidSdkManager::SetCallBack() {
    // The callback object has to exist before SetCallBack is called, because it is dereferenced at
    // once.
    ZazizoZirCallback& sdk = *zazizoZirCallback;
    // Makes a repeated call replace the handlers. Without it each event would be handled twice and
    // the scripts would get every callback double.
    subscriptions.clear();
    // For events that carry arguments or need work of their own: the member function is bound to
    // this object and receives the event's arguments unchanged.
    const auto handle = [this](auto& event, auto handler) {
        subscriptions.push_back(event.Subscribe(std::bind_front(handler, this)));
    };
    // For events without arguments that only log a line and raise one callback without text. The
    // callback is captured by reference, so the one raised is whatever the member holds when the
    // event arrives, not what it held here. `logLine` is kept as a bare pointer and therefore has
    // to be a string literal.
    const auto relay = [this](Signal<>& event, const char* logLine, const CallBackEvent& callback) {
        subscriptions.push_back(event.Subscribe([logLine, &callback] {
            Log::Info(logLine);
            RaiseIfSet(callback, std::nullopt);
        }));
    };

    handle(sdk.InitSuccEvent, &AndroidSdkManager::OnInitSuccess);
    handle(sdk.InitFailureEvent, &AndroidSdkManager::OnInitFailure);
    handle(sdk.LoginSuccEvent, &AndroidSdkManager::OnLoginSuccess);
    handle(sdk.LoginFailureEvent, &AndroidSdkManager::OnLoginFailure);
    relay(sdk.LogoutEvent, "onLogoutSucc", logOutCallbackEvent);
    relay(sdk.GameExitEvent, "onGameExit", gameExitCallbackEvent);
    relay(sdk.ChannelExitEvent, "onChannelExit", channelExitCallbackEvent);
    handle(sdk.PaySuccEvent, &AndroidSdkManager::OnPaySuccess);
    handle(sdk.PayFailureEvent, &AndroidSdkManager::OnPayFailure);
    // Only stores the token and raises no callback; scripts fetch it with GetNotificationToken.
    subscriptions.push_back(sdk.GetPushTokenEvent.Subscribe([this](Text token) { pushToken = token; }));
    handle(sdk.CompatCallbackEvent, &AndroidSdkManager::OnCompatCallback);
    relay(sdk.BackKeyEvent, "onPressBackKey", pressBackKeyCallEvent);
}

void AndroidSdkManager::OnInitSuccess() {
    Log::Info("initSucc");
    // The token is asked for only once the SDK has reported that it is ready.
    Agent().getPushToken();
    Agent().ReportClientEvent("init_sdk_succ");
}

// Neither outcome of initialisation raises a script callback; both go to the log and to the
// agent's client events.
void AndroidSdkManager::OnInitFailure(int code, Text message) {
    Log::Info("initFailure, errorCode = {}, errorMsg = {}", code, message);
    Agent().ReportClientEvent("init_sdk_fail");
}

// Both login outcomes reach the scripts through the same callback, and the first field tells them
// apart: 0 is success, 1 is failure. Uid 42, token "abc" and name "Ann" give "0,42,abc,Ann". The
// log line leaves the token out.
void AndroidSdkManager::OnLoginSuccess(Text uid, Text token, Text uname, Text /*specialSign*/) {
    Log::Info("loginSucc, uid = {}, uname = {}", uid, uname);
    qzsdk_loginSucessful(fmt::format("0,{},{},{}", uid, token, uname));
}

void AndroidSdkManager::OnLoginFailure(int code, Text message) {
    Log::Info("loginFailure, errorCode = {}, errorMsg = {}", code, message);
    // The message comes last, so commas inside it do not disturb the code: -2 and "no net, retry"
    // give "1,-2,no net, retry".
    qzsdk_loginSucessful(fmt::format("1,{},{}", code, message));
}

void AndroidSdkManager::OnPaySuccess() {
    Log::Info("paySucc");
    qzsdk_PayCallback("ok");
}

void AndroidSdkManager::OnPayFailure(int code, Text message) {
    Log::Info("payFailure, errorCode = {}, errorMsg = {}", code, message);
    // The scripts get the message alone, where a success gives them the fixed text "ok". The error
    // code is kept only in the log.
    qzsdk_PayCallback(message);
}

void AndroidSdkManager::OnCompatCallback(Text text) {
    Log::Info("jsonParams = {}", text);
    // Stored before the callback is raised, so a script that reads `jsonParams` inside its
    // callback already finds the new text.
    jsonParams = text;
    RaiseIfSet(callBackWithJson, text);
}

void AndroidSdkManager::qzsdk_login() {
    Agent().doLogin();
    Agent().ReportClientEvent("invoke_sdk_login");
}

// Logs the account out and does not end the application; qzsdk_Quit is the method that calls the
// agent's exit.
void AndroidSdkManager::talvik_exit() {
    Agent().doLogout();
}

void AndroidSdkManager::qzsdk_Quit() {
    Agent().exit();
}

void AndroidSdkManager::talvik_pay(Text orderId, Text goodName, std::int64_t amount, Text productId,
                                   Text serverId, Text roleName, Text roleLevel, Text extension, Text flag) {
    Log::Info("{},{},{},{},{},{},{},{}, flag:{}", orderId, goodName, amount, productId, serverId, roleName,
              roleLevel, extension, flag);
    Agent().doCharge(orderId, goodName, amount, serverId, roleName, roleLevel, extension, flag);
}

void AndroidSdkManager::setRoleData(Text type, Text role_id, Text role_name, Text role_level, Text server_id,
                                    Text server_name, Text balance, Text vip, Text role_create_time) {
    Agent().setRoleData(type, role_id, role_name, role_level, server_id, server_name, balance, vip,
                        role_create_time);
}

void AndroidSdkManager::talvikInvokeMethod(Text str, Text json) {
    Agent().talvikInvokeMethod(str, json);
}

void AndroidSdkManager::Scan(Text jsonParams) {
    Agent().Scan(jsonParams);
}

std::string AndroidSdkManager::GetNotificationToken() {
    return pushToken;
}

void AndroidSdkManager::qzsdk_loginSucessful(Text str) {
    RaiseIfSet(loginCallbackEvent, str);
    // Sent after the callback for failed logins as well, since both outcomes pass through here. It
    // counts answers, not successful logins.
    Agent().ReportClientEvent("sdk_login_callback");
}

void AndroidSdkManager::qzsdk_PayCallback(Text str) {
    RaiseIfSet(payCallback, str);
}

// One text raises two callbacks, `customCallBack` before `publicCallBack`, so a script that sets
// both hears it twice.
void AndroidSdkManager::qzsdkCallBack(Text str) {
    RaiseIfSet(customCallBack, str);
    RaiseIfSet(publicCallBack, str);
}

// Raises the same callback as OnCompatCallback but leaves the stored `jsonParams` as it was.
void AndroidSdkManager::qzsdkCallBackWithJson(Text json) {
    RaiseIfSet(callBackWithJson, json);
}

void AndroidSdkManager::getPhoto_Callback(Text str) {
    RaiseIfSet(getPhotoCallback, str);
}

// Ignores the message and reads the present size from the activity's display metrics. A display of
// 1080 by 2340 pixels reaches the scripts as "1080_2340".
void AndroidSdkManager::OnConfigurationChanged(Text /*message*/) {
    const auto metrics = activity.Call<JavaObject>("getResources").Call<JavaObject>("getDisplayMetrics");
    const std::string size =
        fmt::format("{}_{}", metrics.Field<int>("widthPixels"), metrics.Field<int>("heightPixels"));
    Log::Info("OnConfigurationChanged");
    if (figurationChangeCallEvent) Log::Info("OnConfigurationChanged figurationChangeCallEvent");
    RaiseIfSet(figurationChangeCallEvent, size);
}

void AndroidSdkManager::InstallAPK(Text url) {
    activity.Call("InstallAPK", url);
}

// Starts the application's own launch intent and then ends this process, so the new start shares
// no native state with the old one.
void AndroidSdkManager::RestartAPK() {
    const auto packageId = activity.Call<std::string>("getPackageName");
    const auto intent = activity.Call<JavaObject>("getPackageManager")
                            .Call<JavaObject>("getLaunchIntentForPackage", packageId);
    // Without these flags the intent could bring the existing task forward instead of clearing its
    // activities.
    intent.Call("setFlags", NewTaskAndClearTask);
    activity.Call("startActivity", intent);
    activity.Call("finish");
    const JavaObject process = Java::FindClass("android.os.Process");
    // Has to be the last step, because nothing after it runs. Finishing the activity alone would
    // leave the process and its native state alive.
    process.Call("killProcess", process.Call<int>("myPid"));
}

int AndroidSdkManager::UpdatePower() {
    // Java methods are looked up by name at run time, so this spelling has to stay equal to the
    // one on the Java side; the compiler cannot check it.
    return activity.Call<int>("GetBattteryValue");
}

std::string AndroidSdkManager::GetHardwareInfo() {
    return activity.Call<std::string>("GetHardwareInfo");
}

int AndroidSdkManager::GetFreeDiskSpace() {
    return activity.Call<int>("GetSDCardFreeDiskSpace");
}

int AndroidSdkManager::GetRomFreeDiskSpace() {
    return activity.Call<int>("GetRomFreeDiskSpace");
}

void AndroidSdkManager::SetScreenBrightness(float brightness) {
    activity.Call("SetScreenBrightness", brightness);
}

float AndroidSdkManager::GetScreenBrightness() {
    return activity.Call<float>("GetScreenBrightness");
}

int AndroidSdkManager::GetSystemScreenBrightness() {
    return activity.Call<int>("GetSystemScreenBrightness");
}

bool AndroidSdkManager::IsFoldable() {
    return activity.Call<bool>("isFoldable", activity);
}

void AndroidSdkManager::getPhoto(Text str) {
    activity.Call("TakePhoto", str);
}

// Makes the same Java call as getPhoto, so only the content of `str` can tell the two requests
// apart.
void AndroidSdkManager::getLargePhoto(Text str) {
    activity.Call("TakePhoto", str);
}

void AndroidSdkManager::copyTextToClipboard(Text str) {
    activity.Call("CopyTextToClipboard", str);
}

bool AndroidSdkManager::HasUserAuthorizedPermission(Text permission) {
    return Permissions::Get().IsGranted(permission);
}

void AndroidSdkManager::RequestUserPermission(Text permission, const PermissionAnswers& callbacks) {
    RequestUserPermissions({permission}, callbacks);
}

void AndroidSdkManager::RequestUserPermissions(const std::vector<std::string>& permissions,
                                               const PermissionAnswers& callbacks) {
    // Callers may leave the callbacks out; an empty set then takes their place, so the request is
    // made either way.
    Permissions::Get().Request(permissions, callbacks.value_or(PermissionCallbacks()));
}

// Opening returns no result. The caller learns what the player did by asking the state methods
// below, since none of the events in SetCallBack comes from the keyboard.
void AndroidSdkManager::KeyBoard_Open(Text currentText) {
    keyboard.Call("open", currentText);
}

void AndroidSdkManager::KeyBoard_Close() {
    keyboard.Call("close");
}

void AndroidSdkManager::KeyBoard_Cancel() {
    keyboard.Call("cancel");
}

bool AndroidSdkManager::KeyBoard_IsDone() {
    return keyboard.Call<bool>("isDone");
}

bool AndroidSdkManager::KeyBoard_IsCanceled() {
    return keyboard.Call<bool>("isCanceled");
}

bool AndroidSdkManager::KeyBoard_IsVisible() {
    return keyboard.Call<bool>("isVisible");
}

std::string AndroidSdkManager::KeyBoard_GetText() {
    return keyboard.Call<std::string>("getText");
}

bool AndroidSdkManager::KeyBoard_actionButtonPress() {
    return keyboard.Call<bool>("isActionPress");
}

void AndroidSdkManager::KeyBoard_updateActionPress(bool state) {
    keyboard.Call("updateActionPress", state);
}

void AndroidSdkManager::KeyBoard_clearInputField() {
    keyboard.Call("clearInputField");
}

int AndroidSdkManager::KeyBoard_getTouchX() {
    return keyboard.Call<int>("getTouchX");
}

int AndroidSdkManager::KeyBoard_getTouchY() {
    return keyboard.Call<int>("getTouchY");
}

void AndroidSdkManager::KeyBoard_clearTouchPosition() {
    keyboard.Call("clearTouchPosition");
}

void AndroidSdkManager::KeyBoard_setEditIndex(int index) {
    keyboard.Call("updateEditIndex", index);
}

}  // namespace lumora
