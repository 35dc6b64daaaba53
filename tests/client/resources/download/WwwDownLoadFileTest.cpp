/*
 * Tests the scene's download service: the pump that runs callbacks, the lists of downloaded
 * assets, and the reading of single files. Reports of finished files are collected and merged into
 * a main list and a list for the language, which are loaded after the start and saved in the cache
 * folder. Reports may come before the lists are loaded and must wait until then. The tests read
 * the log to learn when background work is done, and call `Destroy` before they compare saved
 * files.
 */
#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/util/StringEncrypt.h"
#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "client/resources/download/HttpUtil.h"
#include "engine/base/Error.h"
#include "tests/client/resources/download/DownloadFixture.h"

namespace lumora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

const std::string Packaged = "Package/StreamingAssets/AssetBundles/Windows/";
const std::string Cached = "Data/AssetBundles/Windows/";
const std::string MergeLine = "writeAssetInfo ------------------ : ";

class WwwDownLoadFileTest : public DownloadFixture {
protected:
    WwwDownLoadFileTest() {
        // The cache has no main list at first, so its entries come from the packaged one. The
        // language list is readable but empty.
        folder.Write(Packaged + AssetInfoFile, R"([{"Path":"a.ab","Size":"1","Md5":"old"}])");
        folder.Write(Cached + "version/AssetInfo_CN.json", "{}");
    }

    void LoadLists() {
        service->SetAssetInfos();
        // The logged size of 0 is that of the language list, and it marks the end of the loading.
        ASSERT_TRUE(scene.WaitFor([&] { return log.Has("_localMLAssetInfoDic读取大小:0"); }));
    }
};

TEST_F(WwwDownLoadFileTest, ThePumpSumsProgressAndDropsAFinishThatFails) {
    script->Run(R"(
        progress = HttpUtil.CreateThreadCallBack(0, report, 5)
        HttpUtil.UpdateProgressCallback(progress, 0, 7, false)
        HttpUtil.CreateThreadCallBack(-1, report, 99)
        HttpUtil.CreateThreadCallBack(1, function() report("failing"); error("broken") end, 0)
        HttpUtil.CreateThreadCallBack(1, report, 42))");
    // Adds a record that is already in the pump. It must still be called only once in a frame.
    WwwDownLoadFile::AddThreadCallBack(script->Evaluate<std::shared_ptr<ThreadCallBack>>("progress"));
    scene.StepFrames(3);
    // The progress record gives 5 + 7 = 12 and starts again from 0. The failing finish ends the
    // first frame, the second gives 0 and 42, and the third gives 0. The record of kind -1 is not
    // called, so there is no 99.
    EXPECT_THAT(Reports(), ElementsAre("12", "failing", "0", "42", "0"));
}

TEST_F(WwwDownLoadFileTest, ReportsAreMergedBySizeOrOnRequest) {
    LoadLists();
    service->WriteAssetInfoImmediately(false);
    service->UpdateAssetInfo("small", false, "m", "900");
    service->WriteAssetInfoImmediately(false);
    for (int file = 1; file <= 300; ++file) {
        service->UpdateAssetInfo(std::to_string(file), false, "m", "102400");
        // The merge comes between 204 and 205 reports of 102400 bytes, that is between 20889600
        // and 20992000, where 20 MiB (20971520) lies. The sum then starts afresh, as the other 95
        // reports cause no second merge.
        ASSERT_EQ(log.Count(MergeLine), file < 205 ? 0 : 1) << file;
    }
    // The size does not fit in 32 bits, and it is enough to cause a merge by itself.
    service->UpdateAssetInfo("huge", false, "m", "5000000000");
    EXPECT_EQ(log.Count(MergeLine), 2);
    EXPECT_THROW(service->UpdateAssetInfo("odd", true, "m", "many"), engine::Error);

    // The 303 entries are the packaged one, "small", the 300 of the loop and "huge". The report
    // with the unreadable size adds none.
    ASSERT_TRUE(scene.WaitFor([&] { return log.Has("写入localAssetInfoFilePath,大小:303"); }));
    service->Destroy();
    EXPECT_EQ(ReadAssetList(folder.Read(Cached + AssetInfoFile)).at("huge").Size, "5000000000");
    EXPECT_EQ(folder.Read(Cached + "version/AssetInfo_CN.json"), "{}");
}

TEST_F(WwwDownLoadFileTest, EarlyReportsWaitAndAListKeepsItsLanguage) {
    folder.Write(Cached + "a.ab", "new");
    // Without a hash and size, both are taken from the file in the cache: "new" gives the size 3.
    // The next report names a file that does not exist, and it is left out of the list.
    service->UpdateAssetInfo("a.ab", false, "", "");
    service->UpdateAssetInfo("missing.ab", false, "", "");
    service->UpdateAssetInfo("x/art/language/cn/b", true, "first", "2");
    LoadLists();
    EXPECT_EQ(log.Count(MergeLine), 1);

    // The language changes after the list was loaded. The next report must still go to the list
    // for CN, and no file for EN may appear.
    Lang::CurrentLang = "EN";
    service->UpdateAssetInfo("x/art/language/cn/b", true, "second", "3");
    service->Destroy();
    EXPECT_EQ(folder.Read(Cached + AssetInfoFile),
              R"([{"Path":"a.ab","Size":"3","Md5":")" + engine::Md5Hex("new") + R"("}])");
    EXPECT_EQ(folder.Read(Cached + "version/AssetInfo_CN.json"),
              R"([{"Path":"x/art/language/cn/b","Size":"3","Md5":"second"}])");
    EXPECT_FALSE(folder.Has(Cached + "version/AssetInfo_EN.json"));
}

TEST_F(WwwDownLoadFileTest, AListThatCannotBeReadCountsAsEmpty) {
    const std::string languageList = Cached + "version/AssetInfo_CN.json";
    const auto written = [&](const std::string& name) {
        return folder.Has(name) ? folder.Read(name) : "none";
    };
    const struct {
        bool mainReadable, languageReadable;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    // Ends the fixture's service, so that each round below loads its lists with a new one.
    service->Destroy();
    for (const auto [mainReadable, languageReadable] : cases) {
        SCOPED_TRACE(fmt::format("main {}, language {}", mainReadable, languageReadable));
        scene.StepFrames(1);
        // The service of the round before has saved its lists, which would otherwise be read as
        // this round's input.
        std::filesystem::remove(folder / (Cached + AssetInfoFile));
        std::filesystem::remove(folder / languageList);
        std::filesystem::remove(folder / (Packaged + AssetInfoFile));
        if (mainReadable)
            folder.Write(Packaged + AssetInfoFile, R"([{"Path":"a.ab","Size":"1","Md5":"old"}])");
        if (languageReadable) folder.Write(languageList, "{}");
        log.Clear();

        service = WwwDownLoadFile::Instance();
        service->SetAssetInfos();
        // Both reports are made before the loading is awaited, so they must survive a list that
        // fails to load.
        service->UpdateAssetInfo("c.ab", false, "m", "1");
        service->UpdateAssetInfo("x/art/language/cn/b", true, "n", "2");
        const std::size_t unreadable = !mainReadable + !languageReadable;
        // A readable language list logs its size, while an unreadable one can only be recognised
        // by the number of errors.
        ASSERT_TRUE(scene.WaitFor([&] {
            return languageReadable ? log.Has("_localMLAssetInfoDic读取大小")
                                    : log.Errors().size() == unreadable;
        }));
        service->Destroy();
        EXPECT_EQ(log.Errors().size(), unreadable);
        // An unreadable main list loses the packaged entry but not the new report, and the saved
        // file is a valid list again.
        EXPECT_EQ(written(Cached + AssetInfoFile),
                  (mainReadable ? R"([{"Path":"a.ab","Size":"1","Md5":"old"},)" : "[") +
                      R"({"Path":"c.ab","Size":"1","Md5":"m"}])"s);
        EXPECT_EQ(written(languageList), R"([{"Path":"x/art/language/cn/b","Size":"2","Md5":"n"}])");
    }
}

TEST_F(WwwDownLoadFileTest, ReadsPlainAndPackagedFiles) {
    GameSetting::assetNameKey = "key1";
    GameSetting::EncryptOffset = 1;
    AddPackagedAssets({{"ui/text.json", {"ui/text.json", "3", engine::Md5Hex("x")}}});
    // The file has the encrypted hash as its name, and each byte is one higher than in the plain
    // text, so "text" is stored as "ufyu".
    folder.Write(Packaged + *StringEncrypt::Encrypt(engine::Md5Hex("x"), "key1"), "ufyu");

    const auto read = [&](const std::string& path, bool isDecode) {
        std::optional<std::string> text;
        service->LoadFile(path, [&](const std::string& content) { text = content; }, isDecode);
        // An error also ends the wait, and errors stay in the log. The read that is meant to fail
        // therefore has to come last.
        EXPECT_TRUE(scene.WaitFor([&] { return text || !log.Errors().empty(); }));
        return text;
    };
    EXPECT_EQ(read("file://" + folder.Write("Mixed/Case.txt", "as given"), false), "as given");
    // The server has only "/good", so the address is put into lower case before it is requested,
    // unlike the file path above.
    EXPECT_EQ(read(server.Url("/GOOD"), false), body);
    EXPECT_EQ(read("ui/text.json", true), "text");
    // Reading the packaged file has left a decoded copy in the cache under its plain name.
    EXPECT_EQ(folder.Read(Cached + "ui/text.json"), "text");
    EXPECT_EQ(read(folder / "missing", false), std::nullopt);
}

TEST_F(WwwDownLoadFileTest, TheServiceFollowsItsSceneObject) {
    // An inactive object no longer counts, so the service is looked for on the new object of the
    // same name.
    service->Owner().SetActive(false);
    const auto successor = scene.Add("MainScritp");
    EXPECT_EQ(&WwwDownLoadFile::Instance()->Owner(), successor.Get());
    successor->Destroy();
    EXPECT_FALSE(WwwDownLoadFile::Instance());
}

}  // namespace
}  // namespace lumora
