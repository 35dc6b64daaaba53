#include <gmock/gmock.h>

#include "client/core/i18n/Lang.h"
#include "engine/assets/TextAsset.h"
#include "tests/client/core/script/ScriptBundles.h"

namespace lumora {
namespace {

using engine::Bundle;
using engine::Ref;
using testing::ElementsAre;

class LuaManagerTest : public ScriptBundlesTest {
protected:
    LuaManagerTest() {
        Download("launch", {{"main", "launch"}, {"ui_login_view", "view"}});
        Download("language_cn", {{"main", "hidden"}, {"language_cn_words", "你好"}});
        Download("language_english", {{"language_english_words", "hello"}});
        updates = engine::FrameLoop::Phase(engine::FramePhase::Effects).Subscribe(&LuaManager::Update);
    }

    Ref<Bundle> Add(const std::string& name, const Scripts& scripts) const {
        const auto bundle = Bundle::Open(Download(name, scripts));
        LuaManager::AddLuaAssetBundle(name, bundle);
        return bundle;
    }

    engine::Subscription updates;
};

TEST_F(LuaManagerTest, AScriptComesFromTheFirstBundleThatHasItThenFromItsLanguageForm) {
    Add("extra", {{"main", "hidden"}, {"more", "more"}});
    EXPECT_TRUE(log.Has(
        "InitLuaAssets luascript/launch.assetbundle Length:2 luascript/language_cn.assetbundle Length:2"));
    EXPECT_EQ(LuaManager::ReadFile("Main.lua"), "launch");
    EXPECT_EQ(LuaManager::ReadFile("ui/Login/view"), "view");
    EXPECT_EQ(LuaManager::ReadFile("more"), "more");
    EXPECT_EQ(LuaManager::ReadFile("words"), "你好");
    EXPECT_EQ(LuaManager::ReadFile("No/Such"), std::nullopt);
    EXPECT_THAT(log.Errors(), ElementsAre("not exist luafileName in allLuaAb : language_cn_no_such",
                                          "not exist luafileName in allLuaAb : no_such"));
}

TEST_F(LuaManagerTest, AfterDisposingTheNextReadOpensTheLanguageThatIsCurrent) {
    LuaManager::ReadFile("words");
    LuaManager::DisposeLua();
    EXPECT_TRUE(Bundle::All().empty());
    Lang::CurrentLang = "English";
    EXPECT_EQ(LuaManager::ReadFile("words"), "hello");

    LuaManager::DisposeLua();
    Lang::CurrentLang = "French";
    EXPECT_EQ(LuaManager::ReadFile("main"), "launch");
    EXPECT_EQ(LuaManager::GetLuaABListSize(), 1);
    EXPECT_TRUE(log.Has("the script bundle luascript/language_french.assetbundle cannot be opened"));
}

TEST_F(LuaManagerTest, TextsAreReleasedOneAFrameAndNoBundleGoesUnasked) {
    const auto bundle = Add("extra", {{"a", "1"}, {"b", "2"}});
    const auto a = bundle->Load<engine::TextAsset>("a");
    const auto b = bundle->Load<engine::TextAsset>("b");
    for (const char* script : {"a", "b", "a"}) LuaManager::ReadFile(script);
    scene.Step();
    EXPECT_TRUE(!a && b);
    scene.RunFor(10);
    EXPECT_TRUE(!b && bundle);
}

TEST_F(LuaManagerTest, ABundleThatIsReadOutAndMayGoIsUnloadedAfterThreeSecondsOfGameTime) {
    const auto readTwice = Add("readTwice", {{"a", "1"}, {"b", "2"}});
    const auto halfRead = Add("halfRead", {{"c", "3"}, {"d", "4"}});
    const auto notAllowed = Add("notAllowed", {{"e", "5"}});
    for (const char* script : {"a", "a", "c", "e"}) LuaManager::ReadFile(script);
    LuaManager::AddCanUnloadLuaAssetBundleList({"notAllowed"});
    LuaManager::AddCanUnloadLuaAssetBundleList({"readTwice", "halfRead"});

    engine::Time::SetScale(0);
    scene.StepFrames(500);
    engine::Time::SetScale(1);
    scene.RunFor(2.9);
    EXPECT_TRUE(readTwice);
    scene.RunFor(0.2);
    EXPECT_TRUE(!readTwice && halfRead && notAllowed);
    EXPECT_EQ(LuaManager::ReadFile("b"), std::nullopt);

    LuaManager::AddCanUnloadLuaAssetBundleList({"notAllowed"});
    scene.RunFor(3.1);
    EXPECT_FALSE(notAllowed);
    EXPECT_EQ(LuaManager::GetLuaABListSize(), 3);
}

}  // namespace
}  // namespace lumora
