#include "client/platform/PlatformSdkManager.h"
#include "engine/device/SystemInfo.h"
#include "tests/client/resources/update/UpdateFixture.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

const std::string CnList = "version/AssetInfo_CN.json";

class UpdateFetches : public UpdateFixture {};

TEST_F(UpdateFetches, AFirstStartFetchesWhatThePackageLacksAndASecondOnlyTheVersion) {
    Update();
    EXPECT_EQ(Cached("a.txt"), "a");
    EXPECT_EQ(Cached(CnTexts), CnTexts);
    EXPECT_THAT(Requested("english"), IsEmpty());
    EXPECT_THAT(Requested("launch"), IsEmpty());
    EXPECT_EQ(Cached(ServerAssetInfoFile), Published(AssetInfoFile));
    EXPECT_EQ(Cached(CnList), Published(CnList));
    EXPECT_EQ(UpdateManager::GetIsNewPackage(), 1);

    Update();
    EXPECT_THAT(Requested(""), ElementsAre(testing::MatchesRegex("version/VersionInfo.json.[0-9]{14}")));
}

TEST_F(UpdateFetches, ALaterVersionFetchesOnlyWhatChangedAndItsVersionFileLast) {
    Update();
    game.Write("bundles/b.txt", "new b");
    Publish("1.1");
    Update();
    EXPECT_THAT(Requested(""), ElementsAre(StartsWith(VersionInfoFile), AssetInfoFile + "?1.1",
                                           CnList + "?1.1", StartsWith("version/1-10.json_"),
                                           "b.txt_" + Md5Hex("new b") + "?0", StartsWith(VersionInfoFile)));
    EXPECT_EQ(Cached("b.txt"), "new b");
    EXPECT_EQ(CachedVersion(), "1.1");

    game.folder.Write(game.CacheRoot() + VersionInfoFile, "damaged");
    Update();
    EXPECT_EQ(CachedVersion(), "1.1");
}

TEST_F(UpdateFetches, TheSixthBadAnswerInARowAsksAndNoneIsTakenForAList) {
    Update();
    const std::string localList = Cached(AssetInfoFile);
    const std::pair<std::string, Reply> faults[] = {
        {VersionInfoFile, {.body = "0123456789", .manner = Manner::CutShort}},
        {VersionInfoFile, {.status = 503, .body = R"({"VersionCode": "9.9"})"}},
        {VersionInfoFile, {.body = "<html>"}},
        {AssetInfoFile, {.status = 404, .body = "[]"}},
        {AssetInfoFile, {.body = "{}"}},
        {CnList, {.status = 500, .body = "[]"}},
        {CnList, {.body = "<html>"}},
        {"version/1-10.json", {.status = 404}},
        {"version/1-10.json", {.body = "[1]"}},
    };
    for (const auto& [path, reply] : faults) {
        SCOPED_TRACE(path + " " + reply.body);
        Publish("1.1");
        Answer(path, reply);
        Start();
        Press("btnOK", Lang::Get(37));
        EXPECT_THAT(Requested(path), SizeIs(6));
        Await([&] { return !!Dialog(); });
        EXPECT_THAT(Requested(path), SizeIs(12));
        EXPECT_EQ(Cached(AssetInfoFile), localList);
        EXPECT_THAT(ReadAssetList(Cached(ServerAssetInfoFile)), testing::Not(IsEmpty()));
        EXPECT_EQ(Cached("version/ServerAssetInfo_CN.json"), Published(CnList));
    }

    Publish("1.1");
    Press("btnOK", Lang::Get(37));
    AwaitEnd();
    EXPECT_EQ(CachedVersion(), "1.1");
}

TEST_F(UpdateFetches, DecliningToRetryQuits) {
    Answer(VersionInfoFile, {.status = 500});
    Start();
    Press("btnCancel", Lang::Get(37));
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST_F(UpdateFetches, APackListThatLosesItsConnectionIsFetchedAgainWithoutAsking) {
    Answer("version/1-10.json", {.body = "0123456789", .manner = Manner::CutShort});
    Start();
    Await([&] { return Requested("1-10").size() > 12; });
    Publish("1.0");
    AwaitEnd();
}

TEST_F(UpdateFetches, ALanguageMayHaveNoList) {
    for (const Reply& reply : {Reply{.status = 404, .body = "<html>"}, Reply{.body = "{}"}}) {
        UpdateManager::SetNewPackage(0);
        Answer(CnList, reply);
        Update();
        EXPECT_EQ(UpdateManager::GetIsNewPackage(), 1);
        EXPECT_THAT(Cached("version/ServerAssetInfo_CN.json"), testing::AnyOf("[]", "{}"));
    }

    // A start without update copies such a list as well, and so need not ask for it again.
    GameSetting::isUpdate = false;
    Answer(CnList, {.status = 404, .body = "<html>"});
    std::filesystem::remove(game.folder / (game.CacheRoot() + "version/ServerAssetInfo_CN.json"));
    log.Clear();
    Update();
    EXPECT_EQ(Cached("version/ServerAssetInfo_CN.json"), "[]");
    EXPECT_THAT(log.Errors(), testing::Each(testing::Not(HasSubstr(CnList))));
    Update();
    EXPECT_THAT(Requested(CnList), IsEmpty());
}

TEST_F(UpdateFetches, AStartWithoutUpdateCopiesTheListsButNoErrorPage) {
    GameSetting::isUpdate = false;
    Answer(AssetInfoFile, {.body = "<html>"});
    Update();
    EXPECT_THAT(ListFiles(game.folder / game.CacheRoot()),
                ElementsAre(AssetInfoFile, CnList, "version/ServerAssetInfo_CN.json"));

    Publish("1.0");
    Update();
    EXPECT_EQ(Cached(ServerAssetInfoFile), Published(AssetInfoFile));
    EXPECT_THAT(Requested(CnList), IsEmpty());
}

TEST_F(UpdateFetches, NothingFromTheServerLeadsOutsideTheCache) {
    AssetInfoTable list = ReadAssetList(Published(AssetInfoFile));
    list["luascript/../../../escape"] = {"luascript/../../../escape", "1", Md5Hex("x")};
    Publish("1.1");
    Answer(AssetInfoFile, {.body = WriteAssetList(list)});
    Update();
    EXPECT_THAT(Requested("escape"), IsEmpty());
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("escape")));
    EXPECT_EQ(Cached("a.txt"), "a");
    EXPECT_EQ(UpdateManager::GetIsNewPackage(), 0);

    Lang::CurrentLang = "x/../../../../escape";
    Update();
    EXPECT_THAT(ListFiles(game.folder.Path()), testing::Each(testing::Not(HasSubstr("escape"))));
}

TEST_F(UpdateFetches, WithoutANetworkTheOnlyWayIsOut) {
    SystemInfo::SetNetwork(NetworkKind::None);
    Start();
    Press("btnOK", Lang::Get(24));
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

class UpdatePrompts : public UpdateFixture {
protected:
    UpdatePrompts() {
        game.Write("bundles/a.txt", std::string(3 << 20, 'a'));
        Publish("1.1");
    }

    void UseEnglishDevice() {
        SystemInfo::SetLanguageName("English");
        Lang::SetLanguage("");
    }

    static std::string LanguageQuestion() { return FillPlaceholders(Lang::Get(52), "English", "1.00"); }
    static std::string MobileQuestion() { return FillPlaceholders(Lang::Get(23), "1.50"); }
};

TEST_F(UpdatePrompts, MobileDataIsAskedForOnlyAboveTheThresholdAndCancelStays) {
    SystemInfo::SetNetwork(NetworkKind::Mobile);
    GameSetting::isShowMobileNetworkTip = true;
    Start();
    updater->SetHideLoadingTipSize(3);
    Press("btnCancel", MobileQuestion());
    scene.RunFor(30);
    EXPECT_THAT(Requested(".txt"), IsEmpty());
    EXPECT_FALSE(completions > 0 || FrameLoop::IsQuitting());

    Start();
    updater->SetHideLoadingTipSize(3.1f);
    AwaitEnd();
}

TEST_F(UpdatePrompts, KeepingTheDevicesLanguageLeadsOnToTheMobileDataPrompt) {
    UseEnglishDevice();
    SystemInfo::SetNetwork(NetworkKind::Mobile);
    GameSetting::isShowMobileNetworkTip = true;
    Start();
    Press("btnOK", LanguageQuestion());
    Press("btnOK", MobileQuestion());
    AwaitEnd();
    EXPECT_EQ(Cached(EnglishTexts), EnglishTexts);
    EXPECT_EQ(Cached(CnTexts), "missing");
}

TEST_F(UpdatePrompts, DecliningTheDevicesLanguagePlansAgainForTheDefault) {
    UseEnglishDevice();
    Start();
    Press("btnCancel", LanguageQuestion());
    AwaitEnd();
    EXPECT_EQ(Lang::CurrentLang, "CN");
    EXPECT_EQ(Cached(CnTexts), CnTexts);
    EXPECT_THAT(Requested("english"), IsEmpty());
}

TEST_F(UpdatePrompts, TheSdksExitAsksOnce) {
    Update();
    const auto sdk = scene.Add<PlatformSdkManager>();
    updater->sdkQuit();
    sdk->customCallBack("exit");
    sdk->customCallBack("exit");
    Press("btnCancel", Lang::Get(19));
    EXPECT_FALSE(Dialog() || FrameLoop::IsQuitting());
    sdk->customCallBack("exit");
    Press("btnOK", Lang::Get(19));
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

}  // namespace
}  // namespace lumora
