/*
 * Packs and installs a small game for each of four builds, then looks up its bundles through the
 * manager. The builds differ in platform, in whether packaged names are hidden by a key, and in
 * whether bundle files are scrambled by an offset. The tests follow a bundle from the package, to
 * a downloaded copy that takes its place, to a recompressed copy that makes a scrambled one
 * readable.
 */
#include <gmock/gmock.h>

#include "client/resources/bundles/AssetBundleManager.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "client/resources/update/AssetBundleRecompress.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/packing/TestGame.h"

namespace lumora {
namespace {

using namespace engine;
using Manager = AssetBundleManager;

struct Build {
    const char* name;
    Platform platform;
    const char* key;
    int offset;
};

class BundleLookup : public testing::TestWithParam<Build> {
protected:
    // The settings and source files must be in place before `Pack`, which builds the package from
    // them, and `Install` comes last. `log` is declared first, so it already captures errors while
    // the game and scene are constructed.
    BundleLookup() {
        game.platform = GetParam().platform;
        game.gameFile.Set("package", Json::Array({"*"}));
        game.gameFile.Set("build", Json::Object({{"assetNameKey", GetParam().key},
                                                 {"EncryptOffset", GetParam().offset},
                                                 {"scriptByteOffset", 200}}));
        game.Write("scripts/launch/table.bytes", "secret");
        game.Write("bundles/ui/chat.ab/Word.txt", "packaged");
        game.Pack();
        game.Install();
    }

    // Gives "nothing" when the asset cannot be loaded, so that a failed load can be compared like
    // any other text.
    static std::string LoadWord() {
        const auto word = Manager::LoadAsset("ui/chat.ab", "Word", TypeOf<TextAsset>()).As<TextAsset>();
        return word ? word->Text() : "nothing";
    }

    LogCapture log;
    TestGame game;
    TestScene scene;
};

TEST_P(BundleLookup, ScriptBundlesAndTheManifestOpenFromThePackage) {
    const std::string launch = "luascript/launch.assetbundle";
    // The script bundle is opened before `Initialize`, so it has to work without the manifest.
    const Ref<Bundle> bundle = Manager::LoadLuaAssetBundle(launch);
    EXPECT_EQ(bundle->Load<TextAsset>("main")->Text(), "function Main() end");
    EXPECT_EQ(Manager::DescyptLuaBytes(bundle->Load<TextAsset>("table")->Bytes()), "secret");
    Manager::Initialize("AssetBundles", true);
    EXPECT_TRUE(Manager::Impl().Manifest());

    bool isDownload = false;
    // The path is asked for after the bundle was opened. With an offset, the opening has left a
    // plain copy outside the package, and the lookup now reports that one as downloaded.
    Manager::GetAssetFullPath(launch, isDownload);
    EXPECT_EQ(isDownload, GetParam().offset != 0) << "only a scrambled file leaves a plain copy";
    EXPECT_THAT(Manager::GetAssetFullPath("unknown.ab", isDownload), testing::EndsWith("/unknown.ab"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre());
}

TEST_P(BundleLookup, ADownloadedBundleGoesBeforeThePackagedOne) {
    // The archive is written unscrambled, and it must open in every build, including those with an
    // offset.
    game.folder.Write(
        game.CacheRoot() + "ui/chat.ab",
        WriteBundleArchive("ui/chat.ab", {{"Word", "TextAsset", "downloaded"}}, Compression::Lzma));
    EXPECT_EQ(LoadWord(), "downloaded");
}

TEST_P(BundleLookup, AScrambledBundleOpensOnceItIsRecompressed) {
    EXPECT_EQ(LoadWord(), GetParam().offset == 0 ? "packaged" : "nothing");
    // Without this the last `LoadWord` could be answered by what the first one left loaded instead
    // of by the new file.
    Bundle::UnloadAll(true);

    const auto queue = std::make_shared<AssetBundleRecompress>(5, 5, false);
    std::ignore = queue->StartRecompressAssetBundlesByDic(PackagedAssetTable(), PackagedBundleRoot(),
                                                          DownloadRoot(), GetParam().offset);
    ASSERT_TRUE(scene.WaitFor([&] { return queue->isDone(); }));
    EXPECT_EQ(queue->errorMsg, "");
    // The copy has its plain name even in the builds with a key, and the script bundles are not
    // among the results.
    EXPECT_THAT(ListFiles(DownloadRoot()), testing::ElementsAre("ui/chat.ab"));
    EXPECT_EQ(ReadBundleArchive(DownloadRoot() + "ui/chat.ab")->StoredCompression(), Compression::Lz4);
    EXPECT_EQ(LoadWord(), "packaged");
}

INSTANTIATE_TEST_SUITE_P(Builds, BundleLookup,
                         testing::Values(Build{"AndroidPlain", Platform::Android, "", 0},
                                         Build{"AndroidHidden", Platform::Android, "key9", 250},
                                         Build{"IosHidden", Platform::Ios, "key9", 3},
                                         Build{"WindowsNamesOnly", Platform::Windows, "key9", 0}),
                         [](const auto& build) { return build.param.name; });

}  // namespace
}  // namespace lumora
