/*
 * Checks how the game picks its language and where the texts come from. SetLanguage takes a code
 * or, for an empty one, works it out from the saved choice, the device's language and the default
 * CN, in that order. The texts are a table from number to string, loaded from the built-in files,
 * from a downloaded file or from an asset. The fixture gives the language map before each test,
 * since a code that the map lacks is replaced by the default.
 */
#include "client/core/i18n/Lang.h"

#include <gmock/gmock.h>

#include "client/core/settings/GameURL.h"
#include "client/core/util/RoutineRunner.h"
#include "engine/base/Error.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/content/TestContent.h"

namespace lumora {
namespace {

using engine::Preferences;
using engine::SystemInfo;
using testing::HasSubstr;

class LangTest : public testing::Test {
protected:
    LangTest() {
        engine::Application::Configure({.dataFolder = data.Path()});
        content.Write("builtin/Language/CN.json", R"({"1": "你好"})");
        content.Write("builtin/Language/English.json", R"({"1": "Hello", "2": "Bye"})");
        content.Write("builtin/Language/German.json", "[]");
        Lang::InitLanguageMap(R"({"10": "English", "40": "CN", "14": "French", "15": "German", "41": "CN"})");
    }

    engine::TempFolder data;
    engine::TestScene scene;
    engine::TestContent content;
    engine::LogCapture log;
};

TEST_F(LangTest, TheSavedLanguageBeatsTheDevicesWhichBeatsTheDefault) {
    const struct {
        const char *saved, *system, *chosen;
        bool isLocal;
    } cases[] = {
        {"", "ChineseSimplified", "CN", false}, {"", "English", "English", true},
        {"", "Klingon", "CN", false},           {"French", "English", "French", false},
        {"Dropped", "English", "CN", false},
    };
    // A saved code that the map lacks gives the default, not the device's language. In these rows
    // the local flag is set only where the device's own name is the chosen code.
    for (const auto& [saved, system, chosen, isLocal] : cases) {
        SCOPED_TRACE(fmt::format("saved {}, system {}", saved, system));
        Preferences::SetString("VYCurrentLanguage", saved);
        SystemInfo::SetLanguageName(system);
        Lang::IsLocalLanguage = false;
        Lang::SetLanguage("");
        EXPECT_EQ(Lang::CurrentLang, chosen);
        EXPECT_EQ(Lang::IsLocalLanguage, isLocal);
        // A choice that is worked out here leaves the saved setting alone.
        EXPECT_EQ(Preferences::GetString("VYCurrentLanguage"), saved);
    }
}

TEST_F(LangTest, AChoiceIsSavedAndReplacesTheTextsWhenItHasASoundTable) {
    Lang::SetLanguage("English");
    for (const char* withoutTable : {"French", "German"}) {
        Lang::SetLanguage(withoutTable);
        EXPECT_EQ(Lang::Get(2), "Bye");
    }
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("German")));

    // An unknown code turns into CN, which is loaded and saved in its place; its table replaces
    // the English one whole, so text 2 is gone.
    Lang::SetLanguage("Klingon");
    EXPECT_EQ(Lang::Get(1), "你好");
    EXPECT_EQ(Lang::Get(2), "");
    EXPECT_EQ(data.Read("preferences.txt"), "text VYCurrentLanguage CN\n");
}

TEST_F(LangTest, TheFirstLookupLoadsATableOnceAndFallsBackToEnglish) {
    SystemInfo::SetLanguageName("French");
    EXPECT_EQ(Lang::Get(1), "Hello");
    // The texts are loaded already, so the new device language changes nothing.
    SystemInfo::SetLanguageName("ChineseSimplified");
    EXPECT_EQ(Lang::Get(1), "Hello");
}

TEST_F(LangTest, ATableSkipsBadNumbersAndKeepsTheFirstOfARepeatedOne) {
    // The key 01 reads as 1 and comes too late, 12a is not cut down to 12, and 4294967297, which
    // is 2^32 + 1, does not wrap round to 1.
    const auto table = engine::Create<engine::TextAsset>(
        R"( { "1" : "first" , "12a":"bad","01":"second","1":"third", "4294967297":"wide","3":7,"-2":"a,\"}" } )");
    Lang::InitUILang(table);
    Lang::InitUILang(nullptr);
    EXPECT_EQ(Lang::uiDic, (Lang::Texts{{1, "first"}, {3, "7"}, {-2, "a,\"}"}}));
    EXPECT_EQ(Lang::GetUI(12), "");
    EXPECT_TRUE(log.Has("key parse error : 12a"));
    EXPECT_FALSE(table);
}

TEST_F(LangTest, TheMapsGiveEachLanguagesOwnName) {
    Lang::InitLang2LocalList(GameURL::Language2Local);
    // The refused map leaves the earlier one in place: number 40 is still looked up further down.
    EXPECT_THROW(Lang::InitLanguageMap("[1]"), engine::Error);
    EXPECT_TRUE(log.Has("Lang2Index Key:CN is exist"));
    EXPECT_EQ(Lang::GetLanguageLocalDesc("CN"), "简体中文");
    EXPECT_EQ(Lang::GetLanguageLocalDesc("Klingon"), "Klingon");
    Lang::InitLang2LocalList("{}");
    EXPECT_EQ(Lang::GetLanguageLocalDesc("CN"), "CN");
    EXPECT_TRUE(log.Has("Index2Local 不包含:40"));
}

TEST_F(LangTest, ADownloadedTableReplacesTheTextsAndAMissingOneDoesNot) {
    data.Write("version/Language/French.json", R"({"1": "Bonjour"})");
    // Russian is not in the map and becomes CN, which has no downloaded table, so the French texts
    // stay though the code has changed.
    const std::pair<const char*, const char*> cases[] = {{"French", "French"}, {"Russian", "CN"}};
    for (const auto& [system, code] : cases) {
        SystemInfo::SetLanguageName(system);
        const auto routine = RoutineRunner::Start(Lang::SwitchLang(0, data.Path()));
        ASSERT_TRUE(scene.WaitFor([&] { return !routine.IsRunning(); }));
        EXPECT_EQ(Lang::CurrentLang, code);
        EXPECT_EQ(Lang::Get(1), "Bonjour");
    }
    EXPECT_TRUE(log.Has("assetInfoPath error:" + data / "version/Language/CN.json : "));
}

TEST_F(LangTest, ASwitchAsksForTheRestartOnceTheLanguageIsSet) {
    std::string calls;
    const auto release = Lang::releaseRequested.Subscribe([&] { calls += "release "; });
    const auto restart =
        Lang::restartRequested.Subscribe([&] { calls += "restart in " + Lang::CurrentLang; });
    Lang::SwitchLanguage("English");
    EXPECT_EQ(calls, "release restart in English");
}

}  // namespace
}  // namespace lumora
