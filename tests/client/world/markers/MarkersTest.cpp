/*
 * Checks the marker components by what a player or a script would notice: which detail version is
 * enabled, whether a path exists, which objects remain, which pixels are green. The tests build
 * their objects from JSON, let the scene run or step so that the components react, and then look
 * at the result. The marker types are registered before that, since the JSON names components by
 * type.
 */
#include "client/world/markers/SceneDynamicObject.h"
#include "client/world/markers/Types.h"
#include "client/world/markers/VY_SceneLodObject.h"
#include "engine/pipeline/Camera.h"
#include "engine/ui/WorldText.h"
#include "tests/support/drawing/TestDrawing.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

using namespace engine;

namespace lumora {
namespace {

class Markers : public testing::Test {
protected:
    Markers() { RegisterMarkerTypes(); }

    TestScene scene;
};

class DetailLevels : public Markers {
protected:
    /// The names of the versions that are shown after the camera has been there for a while.
    std::string ShownFrom(Vec3 position) {
        // The run gives the component time to react to the new position. Enabled versions are
        // joined in order, so "" means that none is shown and "123" that no choice was made among
        // them.
        camera->GetTransform().SetPosition(position);
        scene.RunFor(0.6);
        std::string shown;
        for (const Ref<Renderer>& version : {lod->LOD1, lod->LOD2, lod->LOD3}) {
            if (version->IsEnabled()) shown += version->Owner().Name();
        }
        return shown;
    }

    Ref<Camera> camera =
        scene.Build(R"({"tag": "MainCamera", "components": {"Camera": {}}})")->GetComponent<Camera>();
    Ref<VY_SceneLodObject> lod = scene
                                     .Build(R"({
        "components": {"VY_SceneLodObject": {"Mode": 2, "LOD1": "1", "LOD2": "2", "LOD3": "3"}},
        "children": [{"name": "1", "components": {"MeshRenderer": {}}}, {"name": "2", "components": {"MeshRenderer": {}}},
                     {"name": "3", "components": {"MeshRenderer": {}}}]})")
                                     ->GetComponent<VY_SceneLodObject>();
};

TEST_F(DetailLevels, FollowTheGroundDistanceOfAMovingCamera) {
    lod->ActivateLODScrpt();
    // Only x and z count: at {0, 100, 0} the camera is 100 up but 0 away on the ground, so version
    // 1 returns. At 70, past the last range, no version is left.
    const std::pair<Vec3, std::string> cases[] = {{{10, 0, 0}, "1"}, {{20, 0, 0}, "2"}, {{0, 0, 45}, "3"},
                                                  {{60, 0, 0}, "3"}, {{70, 0, 0}, ""},  {{0, 100, 0}, "1"}};
    for (const auto& [position, shown] : cases) EXPECT_EQ(ShownFrom(position), shown) << position.x;

    // Seen from the object's new place the camera is 30 away on the ground, more than the 20 that
    // gave version 2. Version 1 shows that the distance is still taken from the old place.
    lod->GetTransform().SetPosition({30, 0, 0});
    EXPECT_EQ(ShownFrom({0, 100, 0}), "1");
    lod->Owner().SetActive(false);
    EXPECT_EQ(ShownFrom({0, 0, 0}), "1");
}

TEST_F(DetailLevels, ChangeOnlyInTheirModeAndNearTheLayersCullDistance) {
    camera->layerCullDistances[0] = 50;
    lod->Mode = 1;
    lod->ActivateLODLay();
    EXPECT_EQ(ShownFrom({10, 0, 0}), "123");
    lod->Mode = 2;
    lod->ActivateLODLay();
    EXPECT_EQ(ShownFrom({10, 0, 0}), "1");
    // With a cull distance of 50, the camera at 56 is too far off for a change, so version 1
    // stays. At 54 the choice is made again and gives version 3.
    EXPECT_EQ(ShownFrom({56, 0, 0}), "1");
    EXPECT_EQ(ShownFrom({54, 0, 0}), "3");
}

TEST_F(Markers, ACheckPointClosesTheWayUntilAScriptStopsIt) {
    scene.Build(R"({"components": {"NavMeshSurface": {}, "BoxCollider": {"size": [30, 1, 6]}}})");
    // The obstacle is 8 deep and the floor only 6, so there is no gap to walk around it.
    scene.Build(R"({"name": "Gate", "components": {"SceneCheckPoint": {"index": 4}},
                    "children": [{"components": {"NavMeshObstacle": {"size": [1, 3, 8]}}}]})");
    TestScript().Run(R"(
        local function IsOpen()
            return select(2, Engine.AI.NavMesh.FindPath({x = -10, y = 0, z = 0}, {x = 10, y = 0, z = 0}))
        end
        local gate = Engine.SceneObject.Find("Gate"):GetComponent(SceneCheckPoint)
        assert(gate.index == 4 and not IsOpen())
        gate:Stop()
        assert(IsOpen())
        gate:Reset()
        assert(not IsOpen()))");
}

TEST_F(Markers, RemoveThemselvesOnceWhatTheyBelongToIsGone) {
    const auto level = scene.Build(R"({"children": [{"name": "Terrain"},
        {"components": {"SceneDynamicObject": {"terrain": "Terrain", "customType": "Npc"}}},
        {"components": {"NEManager": {"target": "Terrain"}},
         "children": [{"components": {"NEObject": {"type": "DoorArea"}}}]}]})");
    scene.Step();
    EXPECT_EQ(level->ChildCount(), 3);
    level->FindChild("Terrain")->Destroy();
    scene.Step();
    EXPECT_EQ(level->ChildCount(), 0);
}

TEST(DynamicMarker, ShowsItsIdInTheWorldWhileItIsVisible) {
    RegisterMarkerTypes();
    TestDrawing drawing(64, 64);
    TestUi scene;
    scene.Build(
        R"({"position": [0, 0, -5], "components": {"Camera": {"clear": "Color", "backgroundColor": [0, 0, 0, 1]}}})");
    const auto marker =
        scene.Build(R"({"components": {"SceneDynamicObject": {"terrain": ".", "configID": "十"}},
        "children": [{"components": {"WorldText": {"size": 5, "color": [0, 1, 0, 1]}}}]})");
    const auto greenInMiddleColumn = [&] {
        // Samples the centre of each of the 64 rows at half the width. The background is black, so
        // green comes only from the text, and a sum near 50 means that the stroke fills about 50
        // of the 64 rows.
        scene.Step();
        float sum = 0;
        for (int row = 0; row < 64; ++row) sum += drawing.PixelAt(0.5f, (row + 0.5f) / 64).g;
        return sum;
    };
    EXPECT_NEAR(greenInMiddleColumn(), 50, 10)
        << "the upright stroke is almost as tall as the letter's square";
    marker->GetComponent<SceneDynamicObject>()->SetVisable(false);
    EXPECT_EQ(greenInMiddleColumn(), 0);
}

}  // namespace
}  // namespace lumora
