#include "client/platform/PingReport.h"

#include "client/core/settings/GameURL.h"
#include "client/platform/PlatformSdkManager.h"
#include "client/platform/SdkRecords.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Ping.h"

namespace lumora {

using namespace engine;

namespace {

constexpr double PollSeconds = 0.1;
constexpr int PollsBeforeGivingUp = 20;

}  // namespace

Routine ReportPing(std::string eventName, std::optional<Json> fields) {
    const std::string host = GameURL::pingIp.value_or("");
    Log::Info("===========打点获取ping ip GameURL.pingIp:{}", host);
    if (host.empty()) co_return;

    const Ping ping(host);
    Log::Info("开始尝试连接...：{}{}", FormatBool(ping.IsDone()), eventName);
    for (int polls = 0; !ping.IsDone(); ++polls) {
        co_await Seconds(PollSeconds);
        if (polls > PollsBeforeGivingUp) {
            Log::Info("连接失败...：{}{}", ping.Time(), eventName);
            co_return;
        }
        Log::Info("连接中...：{}{}", polls, eventName);
    }
    const std::string milliseconds = std::to_string(ping.Time());
    if (fields) fields->Set("ping", milliseconds);
    const std::string json = fields ? fields->Dump() : PingInfo{milliseconds}.ToJson();
    Log::Info("============打点成功:{}{}", eventName, json);
    PlatformSdkManager::Instance->talvikInvokeMethod(eventName, json);
    co_await NextFrame();
    Log::Info("连接成功...：{}{}", ping.Time(), eventName);
}

}  // namespace lumora
