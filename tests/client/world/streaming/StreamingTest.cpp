/*
 * Tests chunk streaming from end to end: the trigger looks up the chunks around the player in the
 * quad tree, and the loader creates and destroys them under the tree's objParent. Start builds
 * that chain, StepTo moves the player and runs one frame, and ChunkCount reads the outcome. The
 * last two tests leave the chain aside and check how the bake files renderers and how a copy gets
 * its lightmaps back.
 */
#include <set>

#include "client/world/streaming/SceneAssetsManager.h"
#include "client/world/streaming/SceneDynLoadManager.h"
#include "client/world/streaming/TemplateLightmapData.h"
#include "client/world/streaming/Types.h"
#include "engine/assets/BundleRequests.h"
#include "engine/base/Random.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/script/TestScript.h"

using namespace engine;

namespace lumora {
namespace {

class Streaming : public testing::Test {
protected:
    Streaming() { RegisterStreamingTypes(); }

    /// One chunk at each position, whose template is named by its index.
    void Start(const std::vector<Vec3>& positions) {
        const auto data = scene.Add<SceneNodeData>();
        for (const Vec3& position : positions) {
            const std::string name = std::to_string(data->miniRectNodes.size());
            data->miniRectNodes.emplace_back(name, "", position);
            content.Write("bundles/chunks.ab/" + name + ".template.json", R"({"name": ")" + name + R"("})");
        }
        tree =
            data->Owner().AddComponent<QuadTreeSceneManager>([](auto& manager) { manager.mapSize = 1024; });
        trigger = data->Owner().AddComponent<SceneDynLoadManager>();
        trigger->player = scene.Add("Player");
        trigger->updateFrameInterval = 0;
        loader = scene.Add<SceneAssetsManager>();
        loader->chunkBundle = content.Open("chunks.ab");
        loader->sceneResName = "world";
        // This step creates no chunk yet; the first ones appear in the step after it.
        scene.Step();
    }

    void StepTo(Vec3 position) {
        trigger->player->GetTransform().SetPosition(position);
        scene.Step();
    }

    int ChunkCount() const { return tree->objParent->ChildCount(); }

    LogCapture log;
    TestScene scene;
    TestContent content;
    Ref<QuadTreeSceneManager> tree;
    Ref<SceneDynLoadManager> trigger;
    Ref<SceneAssetsManager> loader;
};

int LivingObjects() {
    int count = 0;
    Object::ForEach([&](Object&) { ++count; });
    return count;
}

TEST_F(Streaming, OnALongWalkTheChunksAreThoseOfTheRuleAndNothingPilesUp) {
    Random random(3);
    std::vector<Vec3> chunks(400);
    // 400 chunks on 800 by 800 put about 6 into the 100 by 100 square around the player, far below
    // the 100 that one frame may create. So the result can be compared after each step.
    for (Vec3& chunk : chunks) chunk = {random.Range(-400.0f, 400.0f), 0, random.Range(-400.0f, 400.0f)};
    Start(chunks);

    std::set<int> expected;
    std::optional<Vec3> lastUpdate;
    std::vector<int> objectsAfterLap;
    for (int step = 1; step <= 4 * 360; ++step) {
        // One degree on a radius of 300 is a move of about 5.2, so the check distance of 10 is
        // reached on every second step. The height of 20 must not matter.
        const Vec3 player = AngleAxis(static_cast<float>(step % 360), Axis::Up) * Vec3(300, 20, 0);
        StepTo(player);
        if (!lastUpdate || glm::distance(player, *lastUpdate) >= 10) {
            lastUpdate = player;
            for (int index = 0; index < std::ssize(chunks); ++index) {
                const Vec3 offset = chunks[index] - player;
                // Chunks enter through a square of 50 each way but leave only beyond a circle of
                // 150, so those in between stay as they were.
                if (std::abs(offset.x) < 50 && std::abs(offset.z) < 50) expected.insert(index);
                if (std::hypot(offset.x, offset.z) > 150) expected.erase(index);
            }
        }
        // A multiset, because a chunk loaded twice must make the comparison fail.
        std::multiset<int> loaded;
        for (const SceneObject* chunk : tree->objParent->Children()) loaded.insert(std::stoi(chunk->Name()));
        ASSERT_TRUE(std::ranges::equal(loaded, expected)) << "at step " << step;
        if (step % 360 == 0) objectsAfterLap.push_back(LivingObjects());
    }
    EXPECT_FALSE(expected.empty());
    // A lap has an even number of steps, so the updates fall on the same places each time round,
    // and the second and fourth laps must leave equally many objects.
    EXPECT_EQ(objectsAfterLap[3], objectsAfterLap[1]);
}

TEST_F(Streaming, LoadsAndUnloadsWithinItsBudgetAndStopsWithTheLoader) {
    bundleLoadPriority = LoadPriority::Low;
    Start(std::vector<Vec3>(250));
    EXPECT_EQ(bundleLoadPriority, LoadPriority::High) << "the loader sets the normal loading speed";
    for (int count : {100, 200, 250}) {
        StepTo({});
        EXPECT_EQ(ChunkCount(), count);
    }
    for (int count : {150, 50, 0}) {
        // At 151 all chunks are just past the unload distance of 150, and they too go at 100 a
        // frame.
        StepTo({151, 0, 0});
        EXPECT_EQ(ChunkCount(), count);
    }
    // Even a budget of 0 lets one chunk a frame through.
    loader->createSceneNodeCount = 0;
    for (int count : {1, 2}) {
        StepTo({});
        EXPECT_EQ(ChunkCount(), count);
    }
    loader->Destroy();
    scene.StepFrames(3);
    EXPECT_EQ(ChunkCount(), 2);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Streaming, QueriesOnlyAfterAWholeCheckDistanceAndLoadsNothingTwice) {
    Start({{0, 0, 0}, {60, 0, 0}});
    StepTo({});
    StepTo({9.9f, 0, 0});
    EXPECT_EQ(tree->visibleArea, (Rect{-50, -50, 100, 100}));
    StepTo({10, 0, 0});
    EXPECT_EQ(tree->visibleArea, (Rect{-40, -50, 100, 100}));
    EXPECT_EQ(ChunkCount(), 1) << "the maximum edge is outside";

    // Turning the object off and on makes the trigger query again after a move of only 1. The
    // square then ends at 61 and takes in the second chunk; a count of 2, not 3, shows that the
    // first was not created again.
    tree->Owner().SetActive(false);
    tree->Owner().SetActive(true);
    StepTo({11, 0, 0});
    EXPECT_EQ(ChunkCount(), 2);
}

TEST_F(Streaming, AScriptsMissingChunkIsLoggedOnceUntilItWasLeftBehind) {
    Start({{500, 0, 0}});
    // With the trigger off, only the script's own calls hand nodes to the loader.
    trigger->SetEnabled(false);
    TestScript script;
    // The first call logs the missing chunk and the second stays quiet. At x = 99 the player is
    // beyond the unload distance of 10, so the chunk is forgotten and logged a second time.
    // Without a bundle even chunk 0 is logged; without a sceneResName nothing is.
    script.Run(R"(
        local loader, lost = SceneAssetsManager.Instance, SceneNode.New("Lost", "", {x = 1, y = 9, z = 1})
        assert(loader.loaded and lost.position.y == 0)
        loader.unloadDistance = 10
        for _, x in ipairs({0, 0, 99, 0}) do loader:OnUpdate({lost}, "", nil, {x = x, y = 0, z = 0}) end
        loader.chunkBundle = nil
        loader:OnUpdate({SceneNode.New("0", "", {x = 2, y = 0, z = 0})}, "", nil, {x = 0, y = 0, z = 0})
        loader.sceneResName = nil
        loader:OnUpdate({SceneNode.New("0", "", {x = 3, y = 0, z = 0})}, "", nil, {x = 0, y = 0, z = 0})
    )");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Lostisn't exist!", "Lostisn't exist!", "0isn't exist!"));
}

TEST_F(Streaming, ScriptsReadTheTriggersSquareButCannotMakeItStream) {
    Start({{500, 0, 0}});
    StepTo({5, 0, 7});
    TestScript script;
    script.Set("trigger", trigger);
    EXPECT_TRUE(
        script.Evaluate<bool>("trigger:GetPlayerVisibleArea().x == -45 and trigger.loadDistance == 50"));
    EXPECT_THAT(script.ErrorOf("trigger:UpdateSceneNodes()"),
                testing::HasSubstr("no member \"UpdateSceneNodes\""));
}

TEST_F(Streaming, TheBakeFilesRenderersByDepthAndLayer) {
    const auto root =
        scene.Build(R"({"name": "Map", "components": {"SceneNodeData": {"nodeDepth": 2, "layerMask": 16}},
        "children": [
            {"name": "Oak", "position": [65, 7, 65], "components": {"MeshRenderer": {}}},
            {"name": "Pond", "layer": "Water", "components": {"MeshRenderer": {}}},
            {"name": "Off", "active": false, "components": {"MeshRenderer": {}}},
            {"name": "Grove", "position": [60, 0, 60], "children": [
                {"name": "Elm", "position": [7, 0, 6], "components": {"MeshRenderer": {}},
                 "children": [{"name": "Nest", "components": {"MeshRenderer": {}}}]}]},
            {"name": "Flag", "position": [-9, 0, -9], "components": {"SkinnedMeshRenderer": {}}}]})");
    const auto data = root->GetComponent<SceneNodeData>();
    data->Save(root->GetTransform());

    EXPECT_EQ(data->treeName, "Map_QuadTree");
    EXPECT_EQ(data->objCount, 3);
    std::set<std::string> filed;
    for (const SceneNode& node : data->nodes) filed.insert(node.name + " " + node.chunkName);
    // Each digit picks a quadrant, 3 for high x and z, 1 for low. Flag is alone in Map_1, but Oak
    // and Elm are so close that their cell keeps splitting: a side of 256 halves six times to 4,
    // the cell from 64 to 68.
    EXPECT_THAT(filed,
                testing::ElementsAre("Flag Map_1", "Grove/Elm Map_3_3_1_1_1_1", "Oak Map_3_3_1_1_1_1"));
    ASSERT_EQ(data->miniRectNodes.size(), 2u);
    // Midway between Oak at (65, 65) and Elm at (67, 66), with the height dropped.
    EXPECT_THAT(data->miniRectNodes[1].position, Near(Vec3(66, 0, 65.5f)));
}

TEST_F(Streaming, AChunkRestoresItsLightmapsAndNamesWhatItLacks) {
    const auto original =
        scene.Build(R"({"name": "Hut", "components": {"MeshRenderer": {}, "TemplateLightmapData": {}}})");
    original->GetComponent<Renderer>()->lightmapIndex = 3;
    original->GetComponent<TemplateLightmapData>()->SaveLightmap();
    // Reset, so that the 3 in the clone can come only from the saved data.
    original->GetComponent<Renderer>()->lightmapIndex = -1;
    EXPECT_EQ(original->Clone()->GetComponent<Renderer>()->lightmapIndex, 3);

    original->AddComponent(*Type::Find("SceneNodeAssets"));
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("Hut MeshFilter is Missing !!!", "Hut MeshRenderer is Missing !!!"));
}

}  // namespace
}  // namespace lumora
