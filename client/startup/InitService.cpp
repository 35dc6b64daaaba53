#include "client/startup/InitService.h"

#include "client/core/i18n/Lang.h"
#include "client/core/settings/BuildSettings.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/core/util/StringEncrypt.h"
#include "client/startup/SettingsFile.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace lumora {

using namespace engine;

namespace {

const std::pair<const char*, std::string*> Addresses[] = {{"inNet", &GameURL::inNet},
                                                          {"inApk", &GameURL::inApk},
                                                          {"outNet", &GameURL::outNet},
                                                          {"outApk", &GameURL::outApk},
                                                          {"outNet_wd", &GameURL::outNet_wd},
                                                          {"outApk_wd", &GameURL::outApk_wd},
                                                          {"outNet_wd2", &GameURL::outNet_wd2},
                                                          {"outApk_wd2", &GameURL::outApk_wd2},
                                                          {"cdn", &GameURL::cdn},
                                                          {"apk", &GameURL::apk},
                                                          {"phpLossURL", &GameURL::phpLossURL}};

bool IsUsableCode(const std::string& code) {
    const bool isSafe = IsSafeRelativePath(code) && !Contains(code, "..");
    if (!isSafe) Log::Error("The init service names the language \"{}\", which is refused", code);
    return isSafe;
}

std::string WithoutUnsafeCodes(const std::string& languageMap) {
    const Json given = Json::Parse(languageMap);
    Json kept = Json::Object();
    for (const auto& [number, code] : given.Members()) {
        if (IsUsableCode(code.ToText())) kept.Set(number, code);
    }
    return kept.Size() == given.Size() ? languageMap : kept.Dump();
}

void ApplyLanguages(const Json& data) {
    if (const std::string code = data["DefaultLang"].ToText(); !code.empty() && IsUsableCode(code))
        Lang::DefaultLang = code;
    if (const std::string map = data["MultiLangMap"].ToText(); !map.empty())
        GameURL::MultiLangMap = WithoutUnsafeCodes(map);
    Lang::InitLanguageMap(GameURL::MultiLangMap);
    if (const std::string map = data["Language2Local"].ToText(); !map.empty()) GameURL::Language2Local = map;
    Lang::InitLang2LocalList(GameURL::Language2Local);
    if (const std::string list = data["AvailableLanguage"].ToText(); !list.empty())
        GameURL::AvailableLanguage = list;
    Lang::InitAvailableLangList(GameURL::AvailableLanguage);
}

}  // namespace

WebForm InitForm(std::int32_t time) {
    WebForm form;
    form.AddField("time", time);
    form.AddField("env", GameSetting::DevelopEnv);
    form.AddField("language", GameSetting::language);
    form.AddField("channel", GameSetting::channel);
    form.AddField("verstionCode", GameSetting::versionCode);  // The service spells the field so.
    form.AddField("sign", Md5Hex(std::to_string(time) + BuildSettings::Current().formSigningSalt));
    form.AddField("system", GameSetting::OS);
    form.AddField("gameId", GameURL::gameId);
    return form;
}

Json InitDataOf(const Json& reply, const std::string& key) {
    if (reply["code"].ToText() != "200") return {};
    if (key.empty()) return reply["data"];
    const auto content = StringEncrypt::DecryptStr(reply["data"].ToText(), key);
    if (!content) return {};
    Log::Info("content = {}", content->size());
    return Json::Parse(*content);
}

bool HasLoginAddress(const Json& data) {
    return !data["loginURL"].ToText().empty();
}

void CheckInitData(const Json& data) {
    LowestVersionOf(data);
    for (const char* key : {"MultiLangMap", "Language2Local"}) {
        const std::string map = data[key].ToText();
        if (!map.empty() && !Json::TryParse(map).value_or(Json()).IsObject())
            throw Error("\"{}\" is no JSON object", key);
    }
}

void ApplyInitData(const Json& data) {
    GameURL::data = data;
    for (const auto& [key, address] : Addresses) *address = data[key].ToText();
    GameURL::pingIp = data["pingIp"].ToText();
    ApplyLanguages(data);
    if (GameSetting::isUseAPM) GameSetting::isUseAPM = data["useAPM"].ToText() == "1";
    ReadSwitch(data, "isShowMobileNetworkTip", GameSetting::isShowMobileNetworkTip);
    ReadSwitch(data, "openHMNetworkKit", GameSetting::isOpenHMDownload);
}

int LowestVersionOf(const Json& data) {
    if (const auto version = ParseInt(data["versionCode"].ToText())) return *version;
    throw Error("\"versionCode\" is no integer");
}

}  // namespace lumora
