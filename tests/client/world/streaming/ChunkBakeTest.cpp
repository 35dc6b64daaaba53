/*
 * Bakes a scene inside a test bundle and checks that its renderers leave the scene and come back
 * as chunks streamed around the player. Bake writes a template and a scene, then opens the bundle.
 * The first test loads that scene and moves the player; the second expects Bake itself to throw.
 */
#include "client/world/streaming/SceneAssetsManager.h"
#include "client/world/streaming/SceneDynLoadManager.h"
#include "client/world/streaming/Types.h"
#include "engine/scene/Scenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"
#include "tests/support/content/TestContent.h"

using namespace engine;

namespace lumora {
namespace {

class ChunkBake : public testing::Test {
protected:
    ChunkBake() { RegisterStreamingTypes(); }

    Ref<Bundle> Bake(std::string_view root) {
        content.Write(
            "bundles/map.ab/Tree.template.json",
            R"({"children": [{"name": "Crown", "position": [0, 3, 0], "components": {"MeshRenderer": {}}}]})");
        content.Write("bundles/map.ab/Map.scene.json", fmt::format(R"({{"objects": [{}]}})", root));
        return content.Open("map.ab");
    }

    LogCapture log;
    TestScene scene;
    TestContent content;
};

TEST_F(ChunkBake, BakedObjectsLeaveTheSceneAndStreamBackIntoTheirPlaces) {
    const Ref<Bundle> bundle = Bake(R"({"name": "Map", "position": [1, 0, 0],
        "components": {"SceneNodeData": {"nodeDepth": 2}, "SceneDynLoadManager": {"player": "Player"}, "SceneAssetsManager": {}},
        "children": [
            {"name": "Player"},
            {"name": "Oak", "template": "Tree", "position": [-100, 0, 0]},
            {"name": "Beyond", "position": [900, 0, 0], "components": {"MeshRenderer": {}}},
            {"name": "Yard", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
             "children": [{"name": "Well", "position": [0, 0, 5], "components": {"MeshRenderer": {}}}]}]})");
    Scenes::Load("Map");
    scene.Step();
    // Yard stays as a plain object though its child was taken out, and Beyond, at 901, is not
    // turned into a chunk.
    EXPECT_TRUE(SceneObject::Find("Map/Yard") && SceneObject::Find("Map/Beyond"));
    EXPECT_FALSE(SceneObject::Find("Well") || SceneObject::Find("Oak"));

    SceneAssetsManager::Instance()->chunkBundle = bundle;
    SceneAssetsManager::Instance()->sceneResName = "Map";
    scene.StepFrames(10);
    const Transform& well = SceneObject::Find("Well")->GetTransform();
    // Yard stands at 1 + 10 = 11. Its scale turns Well's z of 5 into 10, and its rotation points
    // that along x, which gives 21. One unit ahead of Well is two in the world: 23.
    EXPECT_THAT(well.PointToWorld({0, 0, 1}), Near(Vec3(23, 0, 0)));
    EXPECT_FALSE(SceneObject::Find("Oak"));

    // Oak at -99 is now within the load distance of 50, while Well at 21 is 161 away, past the
    // unload distance of 150.
    SceneObject::Find("Player")->GetTransform().SetPosition({-140, 0, 0});
    scene.StepFrames(10);
    EXPECT_THAT(SceneObject::Find("Oak/Crown")->GetTransform().Position(), Near(Vec3(-99, 3, 0)));
    EXPECT_FALSE(SceneObject::Find("Well"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ChunkBake, RefusesAChunkThatCouldNeverBeFound) {
    const auto bake = [&] {
        // A position of 300 fits the 1024 square of SceneNodeData, which reaches to 512, but not
        // the tree's 256 square, which ends at 128.
        Bake(R"({"components": {"SceneNodeData": {"mapSize": 1024}, "QuadTreeSceneManager": {}},
                 "children": [{"position": [300, 0, 0], "components": {"MeshRenderer": {}}}]})");
    };
    EXPECT_THAT(bake, testing::ThrowsMessage<Error>(testing::HasSubstr("mapSize: 256 is too small")));
}

}  // namespace
}  // namespace lumora
