#include "client/startup/Launch.h"

#include <gmock/gmock.h>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/GameURL.h"
#include "client/resources/update/UpdateManager.h"
#include "client/startup/InitService.h"
#include "client/startup/SettingsFile.h"
#include "client/startup/Types.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"
#include "engine/device/Preferences.h"
#include "standins/phone/StandInPhone.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Project.h"
#include "tests/support/TestScene.h"
#include "tests/support/packing/TestGame.h"

namespace lumora {

using namespace engine;
using testing::ElementsAre;

namespace {

Json SampleSettings() {
    return Json::Parse(ReadFile(SourcePath("sample/package/config.txt")));
}

/// A launcher whose package is installed. With no settings file its start ends before the init service.
class Launcher : public testing::Test {
protected:
    Launcher() { RegisterStartupTypes(); }

    Ref<Launch> Start(const std::function<void(Launch&)>& configure) {
        game.Pack();
        game.Install();
        standin::InstallStandInPhone().sdk.onCall = [this](const std::string& method, auto&&) {
            sdkCalls.push_back(method);
        };
        scene.Build(R"({"name": "ZazizoZirCallback", "components": {"ZazizoZirCallback": {}}})");
        // A scene is loaded among the messages that open a frame.
        Ref<Launch> launch;
        FrameLoop::Post([&] { launch = scene.Add<Launch>(configure); });
        scene.Step();
        return launch;
    }

    void PackArchive(std::initializer_list<const char*> entries) const {
        CreateFolder(game.folder / "game/package");
        ZipWriter archive(game.folder / "game/package/AssetZip.zip");
        for (const char* name : entries) archive.Add(name, "[]");
        archive.Finish();
    }

    LogCapture log;
    TestGame game;
    std::vector<std::string> sdkCalls;
    TestScene scene;
};

}  // namespace

TEST(SettingsFile, IsAppliedWholeOrNotAtAll) {
    Json settings = SampleSettings();
    for (auto [key, value] :
         {std::pair("developType", "3"), {"payOpenUrl", "2"}, {"showFPS", "2"}, {"useAPM", "1"}}) {
        settings.Set(key, value);
    }
    ApplySettingsFile(settings.Dump());
    EXPECT_EQ(GameSetting::DevelopEnv, "wd");
    EXPECT_TRUE(!GameSetting::payOpenUrl && GameSetting::showFPS && GameSetting::isUseAPM);
    EXPECT_EQ(GameSetting::crashReportAppId, "a7e1d09b42");

    settings.Set("channel", "changed");
    settings.Remove("showReporter");
    EXPECT_THROW(ApplySettingsFile(settings.Dump()), Error);
    EXPECT_EQ(GameSetting::channel, "sample");
}

TEST(InitService, TheFormIsSignedAndInOrder) {
    EXPECT_EQ(InitForm(1700000000).Encode(),
              "time=1700000000&env=dev&language=Pruo&channel=vy_dev&verstionCode=0&sign=" +
                  Launch::UserMd5("1700000000lumora-dev-salt") + "&system=Android&gameId=1001");
}

TEST(InitService, TheDataCannotSwitchMonitoringOnOrNameALanguageOutsideTheCache) {
    const LogCapture log;
    ApplyInitData(Json::Parse(R"({"useAPM": "1", "DefaultLang": "../x", "cdn": "http://c/",
                                  "MultiLangMap": "{\"10\": \"/etc\", \"40\": \"CN\"}"})"));
    EXPECT_FALSE(GameSetting::isUseAPM);
    EXPECT_EQ(Lang::DefaultLang, "CN");
    EXPECT_THAT(Lang::Index2Lang, ElementsAre(testing::Pair("40", "CN")));
    EXPECT_EQ(GameURL::cdn + GameURL::inNet, "http://c/");
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(Launcher, TheParametersFileOverridesTheScene) {
    game.Write(
        "package/launchConfig.txt",
        R"({"UseSdk": "true", "LoadByResource": "", "isFullPacketAsset": "1", "isSmallPackage": "1"})");
    const auto launch = Start([](Launch& made) { made.UseSdk = made.LoadByResource = true; });
    ASSERT_TRUE(scene.WaitFor([&] { return GameSetting::isFullPack; }));
    EXPECT_TRUE(!launch->UseSdk && Launch::IsLoadByResource && !GameSetting::isSmallPackage);
    EXPECT_THAT(sdkCalls, testing::Contains("init").Times(1));
}

TEST_F(Launcher, AParametersFileThatIsNoObjectKeepsTheScenesValues) {
    game.Write("package/launchConfig.txt", R"(["UseSdk", "1", "LoadByResource", "0"])");
    const auto launch = Start([](Launch& made) { made.LoadByResource = true; });
    ASSERT_TRUE(scene.WaitFor([&] { return log.Has("加载安卓启动配置失败"); }));
    EXPECT_TRUE(!launch->UseSdk && Launch::IsLoadByResource);
    EXPECT_THAT(sdkCalls, testing::Not(testing::Contains("init")));
}

TEST_F(Launcher, UnpacksTheFirstRunArchiveFromInsideThePackageOnce) {
    PackArchive({"../../../escaped", "version/AssetInfo.json", "ui/a.ab"});
    const auto launch = Start([](Launch& made) { made.UseZip = true; });
    int finished = 0;
    launch->StartDecompressFile([&] { ++finished; });
    ASSERT_TRUE(scene.WaitFor([&] { return launch->CheckIsZipDecompressCompleted(), finished == 1; }));
    EXPECT_TRUE(game.folder.Has(game.CacheRoot() + "ui/a.ab"));
    EXPECT_FALSE(game.folder.Has("escaped"));

    launch->StartDecompressFile([&] { ++finished; });
    EXPECT_EQ(finished, 2);
}

TEST_F(Launcher, GivesUpOnAnArchiveWithoutItsListAfterFiveAttempts) {
    PackArchive({"ui/a.ab"});
    const auto launch = Start([](Launch& made) { made.UseZip = true; });
    launch->StartDecompressFile([] { ADD_FAILURE(); });
    const auto poll = [&] { Guarded([&] { launch->CheckIsZipDecompressCompleted(); }); };
    ASSERT_TRUE(scene.WaitFor([&] { return poll(), log.Count("decompress failed") == 5; }));
    int frames = 0;
    ASSERT_TRUE(scene.WaitFor([&] { return poll(), ++frames == 50; }));
    EXPECT_EQ(log.Count("decompress failed"), 5);
}

TEST_F(Launcher, TheCopyConfigurationSetsWhatItHoldsAndNamesTheMovie) {
    game.Write("builtin/CopyConfig.json", R"({"isChangeAssetRoot": "1", "isUseRandomWord": "0",
        "assetNameKey": "k7", "isNewVoiceService": "1", "isH5SmallPackage": "1", "zipName": "First.zip",
        "isGameLuaSDK": "", "isVerifyXcode": "1", "movieName": "intro.mp4"})");
    GameSetting::assetNameKey = "key";
    EXPECT_EQ(Launch::GetMovieName(), "keymovie.mp4");
    EXPECT_FALSE(Launch::GetIsVerifyXcode());

    const auto launch = Start([](Launch&) {});
    GameSetting::isFullPack = false;
    launch->InitResourcesConfig();
    EXPECT_TRUE(GameSetting::isChangeAssetRoot && !GameSetting::isUseRandomWord &&
                GameSetting::isNewVoiceService && GameSetting::isH5SmallPackage &&
                !GameSetting::isGameLuaSDK);
    EXPECT_EQ(GameSetting::assetNameKey, "k7");
    EXPECT_EQ(launch->zipName, "First.zip");
    EXPECT_TRUE(Launch::GetIsVerifyXcode());
    EXPECT_EQ(Launch::GetMovieName(), "intro.mp4");
    EXPECT_EQ(UpdateManager::resourceConfigJsonNode, Launch::resourceConfigJsonNode);

    GameSetting::isFullPack = true;
    launch->InitResourcesConfig();
    EXPECT_FALSE(GameSetting::isH5SmallPackage);
}

TEST_F(Launcher, TriesTheSdkAgainEveryThirtySecondsUntilItHasStarted) {
    const auto launch = Start([](Launch& made) { made.UseSdk = true; });
    ASSERT_TRUE(scene.WaitFor([&] { return log.Has("加载安卓启动配置失败"); }));
    const auto inits = [&] { return std::ranges::count(sdkCalls, "init"); };
    const auto before = inits();

    launch->SdkInitTimer(29.5f);
    EXPECT_EQ(inits(), before);
    launch->SdkInitTimer(0.5f);
    EXPECT_EQ(inits(), before + 1);
    EXPECT_TRUE(log.Has("reInit sdk in timermanager "));
    launch->initFailure(3, "busy");
    EXPECT_EQ(inits(), before + 2);

    launch->initSucc();
    launch->SdkInitTimer(100);
    launch->InitSdk();
    EXPECT_EQ(inits(), before + 2);
    EXPECT_TRUE(log.Has("isSdkInitSuccess"));
}

TEST(Review, LastsFromItsDateForItsHoursUnlessAPreferenceDecides) {
    const LogCapture log;
    const auto reviewSince = [](int hoursAgo) {
        const std::time_t then = std::time(nullptr) - std::time_t{hoursAgo} * 3600;
        char date[32];
        std::strftime(date, sizeof date, "%F %T", std::localtime(&then));
        Launch::SplitVerifyInitUrl(fmt::format("http://review/&{}&168", date));
        return Launch::CheckIsVerify();
    };
    EXPECT_TRUE(reviewSince(100));
    EXPECT_FALSE(reviewSince(200));
    Preferences::SetString("IOSDelayVerify", "1");
    EXPECT_TRUE(reviewSince(200));
    Preferences::SetString("IOSVerifyState", "1");
    EXPECT_FALSE(reviewSince(100));

    const std::string date = GameSetting::verifyDate;
    for (const char* unsplittable :
         {"http://other/&2024-05-01&soon", "http://other/&May&72", "http://other/"})
        Launch::SplitVerifyInitUrl(unsplittable);
    EXPECT_EQ(GameURL::getVerifyInit, "http://review/");
    EXPECT_EQ(GameSetting::verifyDate, date);
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(Decoys, AreThreeToFiveFieldsAndNeverTheLastName) {
    std::set<size_t> counts;
    for (int round = 0; round < 200; ++round) {
        const WebForm form = Launch::RandomWWWFormParams({});
        counts.insert(form.Fields().size());
        for (const auto& [name, value] : form.Fields()) EXPECT_NE(name, "ComputerGPUACountS");
    }
    EXPECT_THAT(counts, ElementsAre(3, 4, 5));
}

}  // namespace lumora
