/*
 * Gathers device facts into a form, signs it and posts it from a coroutine. sendStatistics builds
 * the form, postURL starts the routine, and Post waits for the answer and hands over its text. Two
 * facade references are involved: platformSdkManager, which must be set before GetInfo or
 * sendStatistics runs, and PlatformSdkManager::Instance, which runs the routine.
 */
#include "client/platform/phpSdkManager.h"

#include "client/core/settings/BuildSettings.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/core/util/DebugLog.h"
#include "engine/base/Hashes.h"
#include "engine/base/Text.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/graphics/Graphics.h"
#include "engine/net/WebRequest.h"

namespace lumora {

using namespace engine;

namespace {

/// A phone's GPU works in the system's memory.
constexpr int OwnGraphicsMegabytes = 0;

// The parameters are taken by value because the coroutine goes on after postURL has returned;
// references to the caller's objects could dangle by then.
Routine Post(std::string url, WebForm form, std::function<void(std::string)> callback) {
    DebugLog::Info("postURL:{}", url);
    const auto request = WebRequest::Post(url, form);
    co_await request->Send();
    // On a connection error the callback is not called, so a caller must not count on it to finish
    // its work.
    if (request->Result() == WebResult::ConnectionError) co_return;
    DebugLog::Info("postURL return:{}", request->Text());
    RaiseIfSet(callback, request->Text());
}

}  // namespace

phpSdkManager& phpSdkManager::Instance() {
    static phpSdkManager instance;
    return instance;
}

void phpSdkManager::sendStatistics(const std::string& account, int type) const {
    const std::string device = platformSdkManager->getDeviceId();
    WebForm form;
    form.AddField("channel", GameSetting::channel);
    form.AddField("account", account);
    form.AddField("device", device);
    form.AddField("type", type);
    // The sign covers the device id, the type and the salt, joined without separators: device
    // "abc" and type 3 give "abc3" followed by the salt. The order must match what the receiver
    // computes.
    form.AddField("sign", Md5Hex(device + std::to_string(type) + BuildSettings::Current().formSigningSalt));
    form.AddField("machine", GetInfo());
    form.AddField("net_type", getNetType());
    postURL(GameURL::phpLossURL, form, nullptr);
}

void phpSdkManager::postURL(const std::string& url, const WebForm& form,
                            std::function<void(std::string)> callback) const {
    PlatformSdkManager::Instance->StartRoutine(Post(url, form, std::move(callback)));
}

std::string phpSdkManager::GetInfo() const {
    // The parts are told apart only by position, so keep their order and number. The last three
    // might read "0+-+1080x2340+-+1".
    const std::vector<std::string> parts = {
        SystemInfo::DeviceModel(),
        platformSdkManager->getDeviceId(),
        SystemInfo::OperatingSystem(),
        fmt::format("{} {}核", SystemInfo::ProcessorType(), SystemInfo::ProcessorCount()),
        std::to_string(SystemInfo::MemoryMegabytes()),
        Graphics::DeviceName(),
        std::to_string(OwnGraphicsMegabytes),
        fmt::format("{}x{}", Screen::Width(), Screen::Height()),
        std::to_string(getNetType()),
    };
    return std::string(Trim(Join(parts, "+-+")));
}

int phpSdkManager::getNetType() const {
    return SystemInfo::Network() == NetworkKind::Wifi ? 1 : 0;
}

}  // namespace lumora
