#include "client/platform/PingReport.h"

#include "client/core/settings/GameURL.h"
#include "client/platform/PlatformSdkManager.h"
#include "client/platform/SdkRecords.h"
#include "engine/net/Ping.h"

namespace lumora {

using namespace engine;

namespace {

constexpr double PollSeconds = 0.1;
constexpr int MaxPolls = 22;

}  // namespace

Routine ReportPing(std::string eventName, std::optional<Json> fields) {
    const std::string host = GameURL::pingIp.value_or("");
    if (host.empty()) co_return;

    const Ping ping(host);
    for (int polls = 0; !ping.IsDone(); ++polls) {
        if (polls == MaxPolls) co_return;
        co_await Seconds(PollSeconds);
    }
    const std::string milliseconds = std::to_string(ping.Time());
    if (fields) fields->Set("ping", milliseconds);
    PlatformSdkManager::Instance->talvikInvokeMethod(
        eventName, fields ? fields->Dump() : PingInfo{milliseconds}.ToJson());
    co_await NextFrame();
}

}  // namespace lumora
