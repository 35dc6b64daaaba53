/*
 * Checks the text form of asset lists and the table of packaged assets. Lists are read from JSON
 * and written back, so one comparison covers both directions. The table is filled by several calls
 * and then asked for hashes, and its contents carry over from call to call.
 */
#include "client/resources/bundles/AssetLists.h"

#include <gmock/gmock.h>

#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "tests/support/LogCapture.h"

namespace lumora {
namespace {

TEST(AssetLists, KeepTheFirstOfARepeatedPathAndAreEmptyWhenUnreadable) {
    const std::string first = R"({"Path":"b\"","Size":"1","Md5":"x"},{"Path":"a","Size":"2","Md5":"y"})";
    const struct {
        // `errors` is the exact number of logged errors. A repeated path costs one and drops only
        // the later entry, while a `7` among the objects costs one and empties the whole list.
        std::string text, written;
        std::size_t errors;
    } cases[] = {
        {"[" + first + "]", "[" + first + "]", 0},
        {"[" + first + R"(,{"Path":"a","Size":"3","Md5":"z"}])", "[" + first + "]", 1},
        {R"([{"Md5":"x","Other":1,"Size":5,"Path":"a"}])", R"([{"Path":"a","Size":"5","Md5":"x"}])", 0},
        {"[]", "[]", 0},
        {"{}", "[]", 1},
        {"[" + first + ",7]", "[]", 1},
        {"<html>", "[]", 1},
    };
    for (const auto& [text, written, errors] : cases) {
        const engine::LogCapture log;
        EXPECT_EQ(WriteAssetList(ParserResVersionList(text)), written);
        EXPECT_EQ(log.Errors().size(), errors) << text;
    }
}

TEST(AssetLists, ThePackagedTableIsAskedInLowerCaseButForTheManifestAndTheScriptList) {
    // This has to come before the additions below, which put this path into the table.
    EXPECT_EQ(ChangeAssetPath("ui/main"), std::nullopt);
    for (const char* md5 : {"first", "second"}) {
        AddPackagedAssets({{"ui/main", {.Md5 = md5}}, {"AssetBundles", {.Md5 = "manifest"}}});
    }
    AddPackagedAssets({{"luaassetbundles.assetbundle", {.Md5 = "list"}}});

    EXPECT_EQ(ChangeAssetPath("UI/Main"), "first");
    EXPECT_EQ(ChangeAssetPath("AssetBundles"), "manifest");
    EXPECT_EQ(ChangeAssetPath("LuaAssetBundles.assetbundle"), std::nullopt);
    EXPECT_EQ(AssetLoadManagerPlugins::ChangeAssetPath("LuaAssetBundles.assetbundle"), "list");
}

}  // namespace
}  // namespace lumora
