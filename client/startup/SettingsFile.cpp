#include "client/startup/SettingsFile.h"

#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* IntegerKeys[] = {"versionCode", "developType", "payOpenUrl",  "isUpdate",
                                       "showLog",     "showFPS",     "showReporter"};

int IntegerAt(const Json& settings, std::string_view key) {
    if (const auto number = ParseInt(settings[key].ToText())) return *number;
    throw Error("\"{}\" must be a decimal integer", key);
}

void ChooseEnvironment() {
    if (GameSetting::Develop == 2) GameSetting::DevelopEnv = "pro";
    if (GameSetting::Develop == 1 || GameSetting::Develop == 3) GameSetting::DevelopEnv = "wd";
}

}  // namespace

void ApplySettingsFile(const std::string& text) {
    const Json settings = Json::Parse(text);
    for (const char* key : IntegerKeys) IntegerAt(settings, key);
    const auto textAt = [&](std::string_view key) { return settings[key].ToText(); };

    GameURL::pcData = settings;
    GameSetting::initText = text;
    GameSetting::name = textAt("name");
    GameSetting::channel = textAt("channel");
    GameSetting::language = textAt("language");
    GameSetting::versionCode = IntegerAt(settings, "versionCode");
    GameSetting::bundleId = textAt("bundleId");
    GameSetting::region = textAt("region");
    GameSetting::Develop = IntegerAt(settings, "developType");
    ChooseEnvironment();

    GameURL::getURL = textAt("init");
    GameURL::getINITIP = textAt("initIP");
    GameURL::gameId = textAt("gameId");

    GameSetting::payOpenUrl = IntegerAt(settings, "payOpenUrl") == 1;
    GameSetting::showUserCenter = textAt("showUserCenter") == "1";
    GameSetting::isUseAPM = textAt("useAPM") == "1";
    GameSetting::isMicroend = textAt("isMicroend") == "1";
    GameSetting::isUpdate = IntegerAt(settings, "isUpdate") != 0;
    GameSetting::showLog = IntegerAt(settings, "showLog") != 0;
    GameSetting::showFPS = IntegerAt(settings, "showFPS") != 0;
    GameSetting::showReporter = IntegerAt(settings, "showReporter") != 0;
    if (settings.Find("crashReportId")) GameSetting::crashReportAppId = textAt("crashReportId");
}

bool ReadSwitch(const Json& object, std::string_view key, bool& flag) {
    const std::string value = object[key].ToText();
    if (!value.empty()) flag = value == "1";
    return !value.empty();
}

}  // namespace lumora
