#include <map>
#include <set>

#include "client/core/settings/BuildSettings.h"
#include "client/core/settings/GameURL.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/SystemInfo.h"
#include "standins/phone/StandInPhone.h"
#include "tests/client/resources/update/UpdateFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class UpdateInstall : public UpdateFixture {
protected:
    UpdateInstall() { Publish("1.1"); }

    void ExpectEverythingInPlace() {
        for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(Cached(name + std::string(".txt")), name);
        EXPECT_EQ(CachedVersion(), "1.1");
        EXPECT_EQ(UpdateManager::GetIsNewPackage(), 1);
    }
};

/// The parameter tells whether files come through the phone vendor's service.
class UpdateRoads : public UpdateInstall, public testing::WithParamInterface<bool> {
protected:
    UpdateRoads() { GameSetting::isOpenHMDownload = GetParam(); }
};

TEST_P(UpdateRoads, AtMostMaxLoadFilesRunAndTheVersionFileWaitsForAll) {
    UpdateManager::SetDownloadQueueCount(2);
    UpdateManager::SetDownloadQueueCount(0);
    Answer("a.txt", {.body = "a", .manner = Manner::Silent});
    Answer("c.txt", {.body = "c", .manner = Manner::Silent});
    Start();
    Await([&] { return Requested(".txt").size() == 3; });
    scene.StepFrames(50, 0.001);
    EXPECT_THAT(Requested("d.txt"), IsEmpty());

    server.Resume();
    AwaitEnd();
    EXPECT_THAT(Requested("").back(), HasSubstr(VersionInfoFile));
    ExpectEverythingInPlace();
}

TEST_P(UpdateRoads, AFileThatFailsTenTimesIsGivenUpAndTheNextStartMakesUpForIt) {
    game.folder.Write(game.CacheRoot() + "a.txt", "old");
    Answer("a.txt", {.body = "x"});
    Answer("b.txt", {.status = 404});
    Answer("c.txt", {.body = "cc", .manner = Manner::CutShort});
    Update();
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        ASSERT_THAT(Requested(name), SizeIs(10));
        EXPECT_THAT(Requested(name).back(), testing::EndsWith("?9"));
    }
    EXPECT_EQ(Cached("a.txt"), "old");
    EXPECT_EQ(CachedVersion(), "missing");
    EXPECT_EQ(UpdateManager::GetIsNewPackage(), 0);
    EXPECT_THAT(ListFiles(game.folder / game.CacheRoot()), testing::Each(testing::Not(HasSubstr("_Temp"))));

    Publish("1.1");
    Update();
    EXPECT_THAT(Requested("d.txt"), IsEmpty());
    ExpectEverythingInPlace();
}

TEST_P(UpdateRoads, DisposingKeepsWhatHasArrivedAndRaisesNoEvent) {
    Answer("b.txt", {.body = "b", .manner = Manner::Silent});
    Start();
    Await([&] { return Cached("d.txt") == "d"; });
    updater->DisposeUpdate();
    server.Resume();
    scene.StepFrames(50, 0.001);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Cached("b.txt"), "missing");
    EXPECT_TRUE(ReadAssetList(Cached(AssetInfoFile)).contains("d.txt"));

    updater->InitUpdateEvent([this] { ++completions; }, nullptr);
    updater->UpdateByGame();
    AwaitEnd();
    ExpectEverythingInPlace();
}

INSTANTIATE_TEST_SUITE_P(, UpdateRoads, testing::Bool(),
                         [](auto road) { return road.param ? "Vendor" : "Web"; });

TEST_F(UpdateInstall, AVendorServiceThatRefusesEndsTheStageAllTheSame) {
    GameSetting::isOpenHMDownload = true;
    standin::InstallStandInPhone().vendorDownloads.fault = standin::VendorDownloads::Fault::RefusesRequests;
    Update();
    EXPECT_EQ(CachedVersion(), "missing");
}

TEST_F(UpdateInstall, AnUpdateWithinOneVersionThatIsCutOffIsTakenUpAgain) {
    Update();
    Lang::SetLanguage("English");
    server.Serve("/" + BundleFolder() + EnglishTexts + "_" + Md5Hex(EnglishTexts),
                 {.body = EnglishTexts, .manner = Manner::Stall});
    Start();
    Await([&] { return Cached(LanguageScriptBundle("English")) != "missing"; });
    Kill();
    EXPECT_EQ(Cached(EnglishTexts), "missing");

    server.Resume();
    Update();
    EXPECT_EQ(Cached(EnglishTexts), EnglishTexts);
}

TEST_F(UpdateInstall, TheVersionIsNotInstalledWhenAFileOrTheListCannotBeWritten) {
    for (const std::string& blocked : {std::string("c.txt"), AssetInfoFile}) {
        const std::string obstacle = game.folder / (game.CacheRoot() + blocked);
        std::filesystem::remove(obstacle);
        CreateFolder(obstacle + "/in the way");
        log.Clear();
        Update();
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr(blocked)));
        EXPECT_EQ(CachedVersion(), "missing");
        std::filesystem::remove_all(obstacle);
    }
    Update();
    ExpectEverythingInPlace();
}

TEST_F(UpdateInstall, AFullDiskLosesNoFileAndSaysWhy) {
    Update();
    const std::set<std::string> lists = {AssetInfoFile, ServerAssetInfoFile, LanguageAssetInfoFile("CN"),
                                         ServerLanguageAssetInfoFile("CN")};
    // What the new version lists arrives whole or not at all; a list is rewritten whole or not at all.
    const auto isWhole = [&](const std::string& file, const std::string& bytes) {
        if (lists.contains(file)) return Guarded([&] { ReadAssetList(bytes); });
        for (const std::string& list : {AssetInfoFile, LanguageAssetInfoFile("CN")}) {
            const AssetInfoTable published = ReadAssetList(Published(list));
            if (published.contains(file)) return Md5Hex(bytes) == published.at(file).Md5;
        }
        return false;
    };

    // A file of the new version does not fit, or the files do and then the lists do not.
    const struct {
        std::string version;
        std::string_view changed;
        std::size_t fileSize;
        rlim_t limit;
    } disks[] = {{"1.2", "a", 4096, 1000}, {"1.3", "abcd", 2, 64}};
    for (const auto& [version, changed, fileSize, limit] : disks) {
        std::map<std::string, std::string> before;
        for (const std::string& file : ListFiles(game.folder / game.CacheRoot())) before[file] = Cached(file);
        for (const char name : changed)
            game.Write(fmt::format("bundles/{}.txt", name), std::string(fileSize, name));
        Publish(version);
        log.Clear();
        {
            const FileSizeLimit full(limit);
            Update();
        }
        EXPECT_THAT(log.Errors(), testing::Not(IsEmpty())) << version;
        EXPECT_EQ(CachedVersion(), "1.1");
        for (const auto& [file, bytes] : before) {
            const std::string now = Cached(file);
            EXPECT_TRUE(now == bytes || isWhole(file, now)) << file << " of " << version << ": " << now;
        }
        EXPECT_THAT(ListFiles(game.folder / "data"), testing::Each(testing::Not(HasSubstr("_Temp"))));
    }
    Update();
    EXPECT_EQ(Cached("a.txt"), "aa");
    EXPECT_EQ(CachedVersion(), "1.3");
}

TEST_F(UpdateInstall, AStalledFileIsTriedAgainAndALostNetworkEndsTheGame) {
    Answer("a.txt", {.body = "a", .manner = Manner::Silent});
    Start();
    Await([&] { return Cached(LanguageScriptBundle("CN")) != "missing" && Cached(CnTexts) != "missing"; });
    scene.RunFor(10.5);
    Await([&] { return Requested("a.txt").size() == 2; });
    EXPECT_TRUE(log.Has("?0超时"));

    SystemInfo::SetNetwork(NetworkKind::None);
    scene.RunFor(10.5);
    Press("btnOK", Lang::Get(18));
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST_F(UpdateInstall, TheScreenShowsHalvedSizesOrForASmallUpdateOnlyALine) {
    const std::string large(5 << 20, 'a');
    game.Write("bundles/a.txt", large);
    Publish("1.2");
    Answer("a.txt", {.body = large, .manner = Manner::Stall});
    Start();
    const std::string halfway = FillPlaceholders(Lang::Get(16), 50, "1.00", "2.00");
    Await([&] { return SceneObject::Find("UpdatePanel") && TextOf("UpdatePanel/TextField") == halfway; });

    updater->SetHideLoadingTipSize(100);
    scene.Step();
    EXPECT_EQ(TextOf("UpdatePanel/tipLabel"), Lang::Get(14));
    EXPECT_FALSE(SceneObject::Find("UpdatePanel/progressSlider"));
}

TEST_F(UpdateInstall, AnUpdateOfNoBytesShowsAFullBar) {
    Update();
    game.Write("bundles/a.txt", "");
    Publish("1.1");
    UpdateManager::SetNewPackage(0);
    Answer("a.txt", {.manner = Manner::Silent});
    Start();
    const std::string full = FillPlaceholders(Lang::Get(16), 100, "0.00", "0.00");
    Await([&] { return SceneObject::Find("UpdatePanel") && TextOf("UpdatePanel/TextField") == full; });

    server.Resume();
    AwaitEnd();
    EXPECT_EQ(Cached("a.txt"), "");
}

TEST_F(UpdateInstall, ErrorReportsAreSignedAndGoOnceEachFiveSecondsApart) {
    GameURL::data = Json::Object({{"loginErrolURL", server.Serve("/errors", {})}});
    Update();
    scene.RunFor(6);
    for (const char* text : {"one", "one", "two"}) updater->requestError(text);
    for (const std::size_t posts : {1, 2, 2}) {
        scene.RunFor(4);
        Await([&] { return Requested("/errors").size() >= posts; });
        EXPECT_THAT(Requested("/errors"), SizeIs(posts));
    }

    const std::string form = server.Requests().back().body;
    const std::string time = Split(Split(form, '&').at(0), '=').at(1);
    EXPECT_THAT(form,
                testing::StartsWith(fmt::format(
                    "time={}&error=two&sign={}&channel=vy_dev&account=system&player_id=11222&nickname=system&"
                    "machine=",
                    time, Md5Hex("two" + time + BuildSettings::Current().formSigningSalt))));
}

TEST_F(UpdateInstall, ADownloadCanBeInstalledInItsFastLoadingForm) {
    Answer("a.txt", {.body = "a", .manner = Manner::Silent});
    Start();
    Await([&] { return !Requested("a.txt").empty(); });
    int callbacks = 0;
    const std::string shipped = WriteBundleArchive("good.ab", {}, Compression::Lzma);
    for (const auto& [path, bytes] :
         {std::pair("good.ab", shipped), std::pair("bad.ab", std::string("junk"))}) {
        updater->StartRoutine(
            updater->RecompressDownload({path}, game.folder.Write(path, bytes), [&] { ++callbacks; }));
    }
    Await([&] { return callbacks == 2; });
    server.Resume();
    AwaitEnd();

    EXPECT_EQ(Cached("good.ab"), WriteBundleArchive("good.ab", {}, Compression::Lz4));
    EXPECT_TRUE(ReadAssetList(Cached(AssetInfoFile)).contains("good.ab"));
    EXPECT_TRUE(log.Has("bad.ab重压缩失败：NotValidBundle"));
    EXPECT_EQ(CachedVersion(), "missing");
}

TEST_F(UpdateInstall, AScrambledPackageIsRecompressedOnceWithItsProgressOnTheScreen) {
    game.gameFile.Set("package", Json::Array({"*.ab"}));
    game.gameFile.Set("build", Json::Object({{"assetNameKey", "key9"}, {"EncryptOffset", 9}}));
    game.Write("bundles/ui.ab/Word.txt", "word");
    Update();
    game.Pack("scrambled");
    std::filesystem::rename(game.folder / "scrambled", game.folder / "package");
    UpdateManager::AssetMd5Info.clear();
    game.Install();

    bool hasGoneOn = false;
    updater->GetLocalVersionComplete = [&] { hasGoneOn = true; };
    updater->StartRoutine(updater->RecompressPackage());
    scene.Step();
    EXPECT_EQ(TextOf("UpdatePanel/TextField"), FillPlaceholders(Lang::Get(13), 87, 7, 8));
    Await([&] { return hasGoneOn; });
    EXPECT_EQ(Cached("RecompressTag.txt"), "sucess");
    EXPECT_TRUE(AssetBundleManager::LoadAsset("ui.ab", "Word", TypeOf<TextAsset>()));
}

}  // namespace
}  // namespace lumora
