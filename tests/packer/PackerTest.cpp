/*
 * Packs small games made in a temporary folder and reads the results as a client would. The
 * fixture lays out one game with an early and a late bundle, a language and a few scripts; the
 * tests change it, call Pack, and look into the content tree or the package. Download follows the
 * published lists, so each use also checks an entry against its bytes. The error tests start from
 * a fresh TestGame for each case and expect a message but no output.
 */
#include <gmock/gmock.h>

#include "client/resources/bundles/AssetLists.h"
#include "engine/assets/BundleArchive.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Zip.h"
#include "engine/graphics/Picture.h"
#include "engine/script/BaseScript.h"
#include "tests/support/packing/TestGame.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

class Packer : public testing::Test {
protected:
    Packer() {
        // Pack 11-30 claims what lies under late/, and the first pack gets the rest. Only ui/
        // ships in the package.
        game.gameFile = Json::Parse(R"({"VersionCode": "1.0", "PackInfo": "1-10;11-30",
            "packs": {"11-30": ["late/*"]}, "package": ["ui/*"], "layers": {"Ground": 13}})");
        game.Write("builtin/Language/English.json", "{}");
        game.Write("scripts/game/ui/Login.lua", "return 1");
        game.Write("scripts/language_english/texts.lua", "return 2");
        // Refers to a template in another bundle, which makes ui/chat.ab depend on late/cave.ab.
        game.Write("bundles/ui/chat.ab/Panel.template.json", R"({"template": "late/cave.ab:Rock"})");
        game.Write("bundles/late/cave.ab/Rock.template.json", R"({"layer": "Ground"})");
        game.Write("bundles/assets/art/language/english/uilanguage.json", "{}");
    }

    std::string Served(const std::string& path) const { return game.folder.Read(game.ContentRoot() + path); }

    /// As a client fetches it: by the MD5 that the list gives.
    std::string Download(const std::string& path, const std::string& list = AssetInfoFile) const {
        const AssetUpdateInfo entry = ReadAssetList(Served(list)).at(path);
        // The version file is fetched by its plain name. Other files carry their MD5 in the name,
        // so a changed file gets a new one.
        const std::string bytes = Served(path == VersionInfoFile ? path : path + "_" + entry.Md5);
        EXPECT_EQ(entry, (AssetUpdateInfo{path, std::to_string(bytes.size()), Md5Hex(bytes)}));
        return bytes;
    }

    TestGame game;
};

TEST_F(Packer, TheContentTreeHoldsWhatTheUpdaterAsksFor) {
    game.Pack();
    const std::string texts = "assets/art/language/english/uilanguage.json";
    EXPECT_EQ(Download(VersionInfoFile), R"({"VersionCode":"1.0","PackInfo":"1-10;11-30"})");
    EXPECT_EQ(Download(texts, "version/AssetInfo_English.json"), "{}");
    // The language file matches no pattern, so it lands in the first pack.
    EXPECT_THAT(ReadPathList(Download("version/1-10.json")), ElementsAre("ui/chat.ab", texts));
    EXPECT_THAT(ReadPathList(Download("version/11-30.json")), ElementsAre("late/cave.ab"));
    EXPECT_EQ(Download("version/fistpacksmall.json"), Download("version/1-10.json"));
    EXPECT_EQ(ReadPathList(Download(ScriptBundleListFile)).size(), 3U);

    const auto assetsOf = [&](const std::string& bundle) {
        return BundleArchive(Download(bundle)).ReadAll();
    };
    // The folder becomes part of the name, joined by an underscore, and all is in lower case.
    EXPECT_EQ(assetsOf("luascript/game.assetbundle").at(0).name, "ui_login");
    EXPECT_EQ(assetsOf("luascript/launch.assetbundle").at(0).bytes, BaseScriptSource());
    // Only the game scripts are listed here; the launch bundle and the language scripts are left
    // out.
    EXPECT_EQ(assetsOf(ScriptBundleListBundle).at(0).bytes,
              "LuaAssetBundles = {\n    \"luascript/game.assetbundle\",\n}\n");
    // The manifest names the bundles that each bundle needs, found from the template reference.
    EXPECT_THAT(assetsOf("AssetBundles").at(0).bytes, HasSubstr(R"("ui/chat.ab":["late/cave.ab"])"));
}

TEST_F(Packer, TheSameInputGivesTheSameBytesAndAnEditAddsOnlyItsFile) {
    game.Pack();
    const std::string package = game.folder.Read("package");
    const std::vector<std::string> files = ListFiles(game.folder / "content");
    // Packing unchanged input again must also stay free of notes.
    EXPECT_THAT(game.Pack(), testing::Each(testing::Not(HasSubstr("Note"))));
    EXPECT_EQ(game.folder.Read("package"), package);
    // Comparing names is enough to notice changed content, since the names contain MD5s.
    EXPECT_EQ(ListFiles(game.folder / "content"), files);

    game.Write("scripts/game/ui/Login.lua", "return 3");
    // The content has changed under the old version, which is worth a note but does not stop the
    // packing.
    EXPECT_THAT(game.Pack(), testing::Contains(HasSubstr("\"VersionCode\" has not")));
    std::vector<std::string> added;
    // set_difference needs both ranges sorted, so this relies on the order in which ListFiles
    // returns names.
    std::ranges::set_difference(ListFiles(game.folder / "content"), files, std::back_inserter(added));
    EXPECT_THAT(added, ElementsAre(HasSubstr("luascript/game.assetbundle_")));
}

TEST_F(Packer, ThePackageListsOnlyWhatShipsAndHidesItsNamesWhenAsked) {
    // Set before packing, since Pack reads the game file as it stands.
    game.gameFile.Set("build", Json::Object({{"assetNameKey", "key9"}, {"EncryptOffset", 7}}));
    EXPECT_THAT(game.Pack(), testing::Contains(HasSubstr("ui/chat.ab ships with an offset")));

    const ZipReader package = ZipReader::FromFile(game.folder / "package");
    // The list is found under its plain name and gives plain bundle names, although the entries of
    // the zip do not.
    const AssetInfoTable shipped =
        ReadAssetList(package.Read("assets/AssetBundles/Android/" + AssetInfoFile));
    EXPECT_TRUE(shipped.contains("ui/chat.ab"));
    EXPECT_FALSE(shipped.contains("late/cave.ab"));
    EXPECT_THAT(package.Names(), testing::Each(testing::Not(ContainsRegex("chat|launch"))));
}

TEST_F(Packer, TheLoadingPictureIsReadyForEachPlatform) {
    game.Write("package/loading.png", EncodePng(Picture(260, 6, {1, 2, 3, 4})));
    // Windows gets four bytes for each pixel. The size for iOS fits blocks of 6 by 6 pixels and 16
    // bytes: 260 / 6 rounds up to 44, and one row covers the height.
    const std::pair<Platform, std::size_t> cases[] = {{Platform::Windows, 260 * 6 * 4},
                                                      {Platform::Ios, 44 * 16}};
    for (const auto& [platform, size] : cases) {
        game.platform = platform;
        game.Pack();
        const std::string bytes = game.folder.Read("package/" + PackageFolderName(platform) + "/loading.png");
        // Behind the pixels come width and height as two big-endian 16-bit numbers: 1 * 256 + 4 =
        // 260, and 6. Nothing may follow them.
        EXPECT_EQ(bytes.substr(size), std::string("\1\4\0\6", 4));
    }
}

TEST(PackerErrors, NameTheFileAndTheFieldAndWriteNothing) {
    const struct {
        const char *path, *bytes, *message;
    } files[] = {
        {"scripts/launch/Main.lua", "\nfunction (", "launch/Main.lua: line:2"},
        {"scripts/launch/MAIN.lua", "", "Main.lua: MAIN.lua is stored as \"main\" too"},
        {"scripts/stray.lua", "", "stray.lua: a script must lie"},
        {"bundles/a.ab/Table.json", "{", "a.ab/Table.json: "},
        {"bundles/a.ab/Hero.blend", "", "a.ab/Hero.blend: no kind"},
        {"bundles/a.ab/A.template.json", R"({"layer": "Sky"})", "A.template.json: .*layer.*Sky"},
        {"bundles/a.ab/A.scene.json", R"({"objects": [{"template": "b.ab:B"}]})", "A.scene.json: .*b.ab:B"},
        {"builtin/A.template.json", R"({"template": "b.ab:B"})", "builtin/A.template.json: a built-in"},
        {"bundles/version/1-10.json", "[]", "version/1-10.json: the packer makes"},
        {"bundles/assets/art/language/elvish/a.txt", "", "elvish/a.txt: .*language"},
        {"package/loading.png", "no picture", "package/loading.png: "},
    };
    for (const auto& [path, bytes, message] : files) {
        const TestGame game;
        game.Write(path, bytes);
        EXPECT_THAT([&] { game.Pack(); }, testing::ThrowsMessage<Error>(ContainsRegex(message)));
        // Neither output may exist, so a failed pack cannot be taken for a finished one.
        EXPECT_FALSE(game.folder.Has("package") || FolderExists(game.folder / "content")) << path;
    }

    // One field at a time is replaced by a bad value. An EncryptOffset of 256 is one more than a
    // byte holds, and the last entry is refused for its name, which differs from the real field
    // only in case.
    const std::pair<const char*, const char*> fields[] = {
        {"VersionCode", R"("one")"}, {"PackInfo", R"("1-10;x")"},     {"packs", R"({"5-6": []})"},
        {"package", R"("all")"},     {"layers", R"({"Ground": 32})"}, {"build", R"({"EncryptOffset": 256})"},
        {"versionCode", R"("1.0")"},
    };
    for (const auto& [field, value] : fields) {
        TestGame game;
        game.gameFile.Set(field, Json::Parse(value));
        EXPECT_THAT([&] { game.Pack(); },
                    testing::ThrowsMessage<Error>(ContainsRegex(fmt::format("game.json: .*\"{}\"", field))));
    }
}

}  // namespace
}  // namespace lumora
