#include "client/platform/PlatformSdkManager.h"

#include "client/platform/ZazizoZirAgent.h"
#include "engine/base/Log.h"
#include "engine/device/Clipboard.h"
#include "engine/device/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void PlatformSdkManager::Describe(TypeBuilder<PlatformSdkManager>& type) {
    using Self = PlatformSdkManager;
    type.StaticField("Instance", &Instance)
        .StaticMethod("getInstance", &getInstance)
        .Method("GetSdkManagerName", &Self::GetSdkManagerName);
    type.Field("zazizoZirCallback", &Self::zazizoZirCallback, Scripted)
        .Field("loginCallbackEvent", &Self::loginCallbackEvent, Scripted)
        .Field("payCallback", &Self::payCallback, Scripted)
        .Field("getPhotoCallback", &Self::getPhotoCallback, Scripted)
        .Field("customCallBack", &Self::customCallBack, Scripted)
        .Field("publicCallBack", &Self::publicCallBack, Scripted)
        .Field("callBackWithJson", &Self::callBackWithJson, Scripted)
        .Field("logOutCallbackEvent", &Self::logOutCallbackEvent, Scripted)
        .Field("gameExitCallbackEvent", &Self::gameExitCallbackEvent, Scripted)
        .Field("channelExitCallbackEvent", &Self::channelExitCallbackEvent, Scripted)
        .Field("pressBackKeyCallEvent", &Self::pressBackKeyCallEvent, Scripted)
        .Field("figurationChangeCallEvent", &Self::figurationChangeCallEvent, Scripted)
        .Field("initSuccessCallEvent", &Self::initSuccessCallEvent, Scripted)
        .Field("appQuitCallback", &Self::appQuitCallback, Scripted)
        .Field("purlCallbackEvent", &Self::purlCallbackEvent, Scripted)
        .Field("initSuccessStatus", &Self::initSuccessStatus, Scripted)
        .Field("ios_appkey", &Self::ios_appkey, Scripted)
        .Field("ios_appid", &Self::ios_appid, Scripted)
        .Field("ios_acctoken", &Self::ios_acctoken, Scripted)
        .Field("ios_qz_acctoken", &Self::ios_qz_acctoken, Scripted)
        .Field("ios_adv", &Self::ios_adv, Scripted)
        .Field("ios_ad", &Self::ios_ad, Scripted);
    type.Method("SetCallBack", &Self::SetCallBack)
        .Method("qzsdk_login", &Self::qzsdk_login)
        .Method("talvik_exit", &Self::talvik_exit)
        .Method("qzsdk_Quit", &Self::qzsdk_Quit)
        .Method("talvik_pay", &Self::talvik_pay)
        .Method("setRoleData", &Self::setRoleData)
        .Method("talvikInvokeMethod", &Self::talvikInvokeMethod)
        .Method("reportEvent", &Self::reportEvent)
        .Method("Scan", &Self::Scan)
        .Method("GetNotificationToken", &Self::GetNotificationToken)
        .Method("qzsdk_loginSucessful", &Self::qzsdk_loginSucessful)
        .Method("qzsdk_PayCallback", &Self::qzsdk_PayCallback)
        .Method("qzsdkCallBack", &Self::qzsdkCallBack)
        .Method("qzsdkCallBackWithJson", &Self::qzsdkCallBackWithJson)
        .Method("getPhoto_Callback", &Self::getPhoto_Callback)
        .Method("OnConfigurationChanged", &Self::OnConfigurationChanged)
        .Method("InstallAPK", &Self::InstallAPK)
        .Method("RestartAPK", &Self::RestartAPK)
        .Method("UpdatePower", &Self::UpdatePower)
        .Method("getDeviceId", &Self::getDeviceId)
        .Method("GetHardwareInfo", &Self::GetHardwareInfo)
        .Method("GetFreeDiskSpace", &Self::GetFreeDiskSpace)
        .Method("GetRomFreeDiskSpace", &Self::GetRomFreeDiskSpace)
        .Method("SetScreenBrightness", &Self::SetScreenBrightness)
        .Method("GetScreenBrightness", &Self::GetScreenBrightness)
        .Method("GetSystemScreenBrightness", &Self::GetSystemScreenBrightness)
        .Method("IsFoldable", &Self::IsFoldable)
        .Method("getPhoto", &Self::getPhoto)
        .Method("getLargePhoto", &Self::getLargePhoto)
        .Method("copyTextToClipboard", &Self::copyTextToClipboard)
        .Method("HasUserAuthorizedPermission", &Self::HasUserAuthorizedPermission)
        .Method("RequestUserPermission", &Self::RequestUserPermission)
        .Method("RequestUserPermissions", &Self::RequestUserPermissions)
        .Method("KeyBoard_Open", &Self::KeyBoard_Open)
        .Method("KeyBoard_Close", &Self::KeyBoard_Close)
        .Method("KeyBoard_Cancel", &Self::KeyBoard_Cancel)
        .Method("KeyBoard_IsDone", &Self::KeyBoard_IsDone)
        .Method("KeyBoard_IsCanceled", &Self::KeyBoard_IsCanceled)
        .Method("KeyBoard_IsVisible", &Self::KeyBoard_IsVisible)
        .Method("KeyBoard_GetText", &Self::KeyBoard_GetText)
        .Method("KeyBoard_actionButtonPress", &Self::KeyBoard_actionButtonPress)
        .Method("KeyBoard_updateActionPress", &Self::KeyBoard_updateActionPress)
        .Method("KeyBoard_clearInputField", &Self::KeyBoard_clearInputField)
        .Method("KeyBoard_getTouchX", &Self::KeyBoard_getTouchX)
        .Method("KeyBoard_getTouchY", &Self::KeyBoard_getTouchY)
        .Method("KeyBoard_clearTouchPosition", &Self::KeyBoard_clearTouchPosition)
        .Method("KeyBoard_setEditIndex", &Self::KeyBoard_setEditIndex)
        .Method("CustomMethod", &Self::CustomMethod)
        .Method("talvik_openWebview", &Self::talvik_openWebview)
        .Method("talvik_inap", &Self::talvik_inap)
        .Method("talvik_channelp", &Self::talvik_channelp)
        .Method("stat_init", &Self::stat_init)
        .Method("getPushStatus", &Self::getPushStatus)
        .Method("talvikPushAction", &Self::talvikPushAction)
        .Method("getPushId", &Self::getPushId)
        .Method("new_purlCallback", &Self::new_purlCallback)
        .Method("GetUUID", &Self::GetUUID)
        .Method("GetDeviceInfos", &Self::GetDeviceInfos)
        .Method("UserAuthentic", &Self::UserAuthentic)
        .Method("WinSDKP_a_y", &Self::WinSDKP_a_y)
        .Method("OpenURL", &Self::OpenURL)
        .Method("FlashExeWindow", &Self::FlashExeWindow)
        .Method("GameLogRecord", &Self::GameLogRecord)
        .Method("InitComPCSDK", &Self::InitComPCSDK)
        .Method("GetComPCSDKParams", &Self::GetComPCSDKParams)
        .Method("GetComPCFunctionOpenInfo", &Self::GetComPCFunctionOpenInfo)
        .Method("GetComPCEntryServerID", &Self::GetComPCEntryServerID);
}

void PlatformSdkManager::OnCreate() {
    Instance = this;
}

void PlatformSdkManager::talvikInvokeMethod(Text str, Text /*json*/) {
    Log::Info("打点：{}", str);
}

void PlatformSdkManager::reportEvent(Text content) {
    ZazizoZirAgent::GetInstance().reportEvent(content);
}

std::string PlatformSdkManager::getDeviceId() {
    return SystemInfo::DeviceId();
}

void PlatformSdkManager::copyTextToClipboard(Text str) {
    Clipboard::SetText(str);
}

}  // namespace lumora
