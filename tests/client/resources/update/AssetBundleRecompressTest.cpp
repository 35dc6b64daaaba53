#include "client/resources/update/AssetBundleRecompress.h"

#include <gmock/gmock.h>

#include "client/resources/Types.h"
#include "engine/assets/BundleArchive.h"
#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

using namespace engine;

class RecompressQueue : public testing::Test {
protected:
    RecompressQueue() {
        RegisterResourcesTypes();
        for (const std::string& name : names) folder.Write("in/" + name, BundleFile(name, Compression::Lzma));
    }

    static std::string BundleFile(const std::string& name, Compression compression) {
        return WriteBundleArchive(name, {{"text", "TextAsset", std::string(5000, name[0])}}, compression);
    }

    std::shared_ptr<AssetBundleRecompress> Start(int workers, bool deletesInput = false) {
        auto queue = std::make_shared<AssetBundleRecompress>(workers, 2, deletesInput);
        std::ignore = queue->StartRecompressAssetBundles(names, folder / "in/", folder / "out/", 0);
        return queue;
    }

    void Finish(const AssetBundleRecompress& queue) {
        ASSERT_TRUE(scene.WaitFor([&] { return queue.isDone(); }));
    }

    std::vector<std::string> names = {"a.ab", "b.ab", "c/d.ab"};
    TempFolder folder;
    TestScene scene;
};

TEST_F(RecompressQueue, StartsAWorkerForEachNameUpToItsLimitAndAtLeastOne) {
    for (const auto& [limit, workers] :
         {std::pair(5, 3), std::pair(2, 2), std::pair(0, 1), std::pair(-4, 1)}) {
        std::filesystem::remove_all(folder / "out");
        const auto queue = Start(limit);
        EXPECT_EQ(queue->curStartingQueueCount, workers);
        Finish(*queue);
        EXPECT_EQ(queue->progress, 100);
        EXPECT_EQ(ListFiles(folder / "out"), names);
    }
}

TEST_F(RecompressQueue, ABatchThatWasCutOffIsFinishedByTheNext) {
    folder.Write("out/a.ab", "done earlier");
    folder.Write("out/b.ab_Temp", "half of it");
    const auto stopped = Start(1);
    EXPECT_EQ(stopped->progress, 33);
    stopped->Dispose();

    Finish(*Start(1));
    EXPECT_EQ(folder.Read("out/a.ab"), "done earlier");
    EXPECT_EQ(folder.Read("out/b.ab"), BundleFile("b.ab", Compression::Lz4));
    EXPECT_EQ(stopped->progress, 33);
}

TEST_F(RecompressQueue, AFailureKeepsItsInputLeavesNoOutputAndSparesTheOthers) {
    folder.Write("in/b.ab", "damaged");
    names.insert(names.end(), {"version/skipped.ab", "skipped.assetbundle"});
    const auto queue = Start(1, true);
    Finish(*queue);
    EXPECT_TRUE(queue->isHaveError);
    EXPECT_EQ(queue->errorMsg, "NotValidBundle" + (folder / "in/b.ab"));
    EXPECT_EQ(queue->curCount, 5);
    EXPECT_THAT(ListFiles(folder / "in"), testing::ElementsAre("b.ab"));
    EXPECT_THAT(ListFiles(folder / "out"), testing::ElementsAre("a.ab", "c/d.ab"));
}

TEST_F(RecompressQueue, ScriptsRecompressOneFileAlsoInPlace) {
    TestScript script;
    script.Set("file", folder / "in/a.ab");
    script.Run(R"(
        queue = AssetBundleRecompress.New(1, 5, true)
        queue:StartRecompressAssetBundlesByDic(nil, "", "", 0)
        assert(not queue.isDone)
        queue:SignleRecompressAssetBundle(file, file, Engine.Compression.Lz4, 0, Engine.LoadPriority.Low))");
    ASSERT_TRUE(scene.WaitFor([&] { return script.Evaluate<bool>("queue.isDone"); }));
    EXPECT_EQ(folder.Read("in/a.ab"), BundleFile("a.ab", Compression::Lz4));
}

}  // namespace
}  // namespace lumora
