#include "client/resources/update/DownloadPlan.h"

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"

namespace lumora {
namespace {

using testing::ElementsAre;

AssetInfoTable List(std::initializer_list<AssetUpdateInfo> entries) {
    AssetInfoTable list;
    for (const AssetUpdateInfo& entry : entries) list[entry.Path] = entry;
    return list;
}

TEST(DownloadPlan, AnyOtherVersionStartsAnUpdate) {
    const struct {
        const char *local, *server;
        bool differ;
    } cases[] = {{"1.0.1", "1.0.1", false}, {"1.02", "1.2", false}, {"1.2", "1.2.0", true},
                 {"2.0", "1.9", true},      {"", "", true},         {"1.0", "", false},
                 {"beta", "beta", false},   {"01", "1", true}};
    for (const auto& [local, server, differ] : cases) {
        EXPECT_EQ(VersionsDiffer(local, server), differ) << local << " against " << server;
    }
}

TEST(DownloadPlan, APlayerGetsThePacksOfTheLevelAndKeepsTheNextUpToDate) {
    const char* three = "1-10;11-30;31-60";
    const struct {
        const char* packInfo;
        int level;
        bool isSmall;
        std::vector<PackChoice> packs;
    } cases[] = {
        {three, 0, false, {{"1-10"}, {"11-30", true}}},
        {three, 30, false, {{"1-10"}, {"11-30"}, {"31-60", true}}},
        {three, 100, false, {{"1-10"}, {"11-30"}, {"31-60"}}},
        {three, 1, true, {{"fistpacksmall"}, {"1-10", true}, {"11-30", true}}},
        {"5-9;1-4", 1, true, {{"1-4"}}},
        {"1-10;../x-1;11-30", 1, false, {{"1-10"}, {"11-30", true}}},
        {"", 1, false, {}},
    };
    for (const auto& [packInfo, level, isSmall, packs] : cases) {
        EXPECT_EQ(ChoosePacks(packInfo, level, isSmall), packs) << packInfo << " at level " << level;
    }
}

TEST(DownloadPlan, ChecksEachPathOnceInTheCurrentLanguageAndTheVersionFileLast) {
    UpdateLists lists;
    lists._localAssetInfoDic = List({{VersionInfoFile}, {"held.ab"}, {"packed.ab"}});
    lists._localMLAssetInfoDic = List({{"assets/art/language/cn/font.ab"}});
    lists._serverAssetInfoDic = List({{VersionInfoFile},
                                      {"luascript/language_cn.assetbundle"},
                                      {"luascript/language_english.assetbundle"},
                                      {"other.ab"}});

    EXPECT_THAT(PathsToCheck({"packed.ab"}, lists, "1-10", "English"),
                ElementsAre("packed.ab", "held.ab", "assets/art/language/english/font.ab",
                            "assets/art/language/english/uilanguage.json", "version/1-10.json",
                            "luaassetbundles.assetbundle", "main.assetbundle",
                            "luascript/language_english.assetbundle", ScriptBundleListFile, VersionInfoFile));
    EXPECT_THAT(CheckDownloadFullPack(lists._serverAssetInfoDic),
                ElementsAre(testing::_, testing::_, "other.ab", VersionInfoFile));
}

TEST(DownloadPlan, DownloadsWhatDiffersRefusesWhatIsUnsafeAndForgetsWhatIsGone) {
    const engine::LogCapture log;
    UpdateLists lists;
    lists._localAssetInfoDic =
        List({{"same", "1", "a"}, {"md5", "2", "a"}, {"size", "3", "a"}, {"moved", "5", "a"}});
    lists._localMLAssetInfoDic = List({{"text", "8", "a"}, {"gone", "9", "a"}});
    lists._serverAssetInfoDic = List({{"same", "1", "a"},
                                      {"md5", "2", "b"},
                                      {"size", "4", "a"},
                                      {"../up", "1", "a"},
                                      {"/root", "1", "a"},
                                      {"odd", "-1", "a"},
                                      {"huge", "9223372036854775807", "a"}});
    lists._serverMLAssetInfoDic = List({{"text", "8", "b"}, {"new", "16", "a"}, {"moved", "5", "b"}});

    const DownloadPlan plan = PlanDownloads(
        {"same", "md5", "size", "moved", "text", "gone", "new", "nowhere", "../up", "/root", "odd", "huge"},
        lists);
    std::vector<std::string> paths;
    for (const AssetUpdateInfo& file : plan.files) paths.push_back(file.Path);
    EXPECT_THAT(paths, ElementsAre("md5", "size", "text", "new"));
    EXPECT_EQ(plan.totalSize, 2 + 4 + 8 + 16);
    EXPECT_EQ(plan.refused, 4);
    EXPECT_EQ(log.Errors().size(), 4U);

    EXPECT_EQ(DeleteLowVersionRes(lists), 2U);
    EXPECT_EQ(lists._localAssetInfoDic, List({{"same", "1", "a"}, {"md5", "2", "a"}, {"size", "3", "a"}}));
}

}  // namespace
}  // namespace lumora
