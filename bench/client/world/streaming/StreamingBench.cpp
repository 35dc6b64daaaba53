/*
 * Measures the queries that decide which chunks of a map lie around the player. A map is filled
 * with records at constant density, so a larger one holds more in total but not more near the
 * player. One test walks the player in a circle and compares map sizes; the other lets the player
 * stand and counts the queries, which should be none.
 */
#include "bench/support/Bench.h"
#include "client/world/streaming/SceneAssetsManager.h"
#include "client/world/streaming/SceneDynLoadManager.h"
#include "client/world/streaming/Types.h"
#include "engine/base/Random.h"
#include "tests/support/TestScene.h"

using namespace engine;

namespace lumora {
namespace {

/// A map with one chunk record for every hundred square units, and a player in its middle.
Ref<SceneDynLoadManager> MakeMap(TestScene& scene, int recordCount) {
    RegisterStreamingTypes();
    // Half the side of the square map. 1,000 records give about 158, so the side is 316 and the
    // area 100,000, which is 100 for each record.
    const float half = 5 * std::sqrt(static_cast<float>(recordCount));
    const auto data = scene.Add<SceneNodeData>();
    // A fixed seed puts the records in the same places in each run.
    Random random(1);
    for (int record = 0; record < recordCount; ++record) {
        data->miniRectNodes.emplace_back("chunk", "",
                                         Vec3{random.Range(-half, half), 0, random.Range(-half, half)});
    }
    data->Owner().AddComponent<QuadTreeSceneManager>([&](auto& tree) { tree.mapSize = CeilToInt(2 * half); });
    const auto trigger = data->Owner().AddComponent<SceneDynLoadManager>();
    trigger->player = scene.Add("Player");
    return trigger;
}

double SecondsOfAWalk(TestScene& scene, int recordCount) {
    const Ref<SceneDynLoadManager> trigger = MakeMap(scene, recordCount);
    scene.Add<SceneAssetsManager>()->createSceneNodeCount = recordCount;
    return bench::BestSeconds([&] {
        for (int step = 0; step < 3600; ++step) {
            // Steps of 6 degrees on a circle of radius 100 move the player about 10.5 units each,
            // and 3,600 steps make 60 laps. The circle lies inside the smaller map too, whose edge
            // is 158 from the middle.
            trigger->player->GetTransform().SetPosition(AngleAxis(6.0f * step, Axis::Up) * Vec3(100, 0, 0));
            trigger->UpdateSceneNodes();
        }
    });
}

TEST(Streaming, AQueryHardlyDependsOnTheSizeOfTheMap) {
    TestScene scene;
    const double small = SecondsOfAWalk(scene, 1'000);
    const double large = SecondsOfAWalk(scene, 100'000);
    bench::AtMost("streaming query, 100,000 records over 1,000", large / small, 3);
}

TEST(Streaming, StandingStillCausesNoQuery) {
    TestScene scene;
    MakeMap(scene, 1'000);
    scene.Add<SceneAssetsManager>();
    // The first frames have to query, so they are left to pass before the count.
    scene.StepFrames(10);
    // A reference to the manager's own field, used as a marker. The loop empties it before each
    // frame, and finding it filled afterwards means that a query ran.
    Rect& lastQuery = QuadTreeSceneManager::Instance()->visibleArea;
    // Proves that a query does fill the field; otherwise a count of zero would say nothing.
    ASSERT_NE(lastQuery, Rect());

    int queries = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        lastQuery = {};
        scene.Step();
        if (lastQuery != Rect()) ++queries;
    }
    bench::AtMost("streaming queries in 1,000 frames of standing still", queries, 0);
}

}  // namespace
}  // namespace lumora
