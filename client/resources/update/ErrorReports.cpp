#include "client/resources/update/ErrorReports.h"

#include <ctime>

#include "client/core/settings/BuildSettings.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "engine/base/Hashes.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/WebRequest.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::size_t MaxRemembered = 100;
constexpr double SecondsBetweenPosts = 5;

WebForm ReportForm(const std::string& text) {
    const std::string time = std::to_string(static_cast<std::int32_t>(std::time(nullptr)));
    WebForm form;
    form.AddField("time", time);
    form.AddField("error", text);
    form.AddField("sign", UserMd5(text + time + BuildSettings::Current().formSigningSalt));
    form.AddField("channel", GameSetting::channel);
    // Nobody has logged in yet, and the service wants a player.
    form.AddField("account", "system");
    form.AddField("player_id", "11222");
    form.AddField("nickname", "system");
    form.AddField("machine", SystemInfo::DeviceModel());
    return form;
}

}  // namespace

std::string UserMd5(std::string_view text) {
    return Md5Hex(text);
}

void ErrorReports::Add(const std::string& text) {
    if (errerStrDic.contains(text)) return;
    if (errerStrDic.size() >= MaxRemembered) errerStrDic.clear();
    errerStrDic.insert(text);
    errorQueue.push_back(text);
}

void ErrorReports::PostNext(double now) {
    if (errorQueue.empty() || now - lastSendErrorTime <= SecondsBetweenPosts) return;
    lastSendErrorTime = now;
    const std::string url = GameURL::data["loginErrolURL"].ToText();  // The service spells the key so.
    if (!url.empty()) WebRequest::Post(url, ReportForm(errorQueue.front()))->Send();
    errorQueue.pop_front();
}

}  // namespace lumora
