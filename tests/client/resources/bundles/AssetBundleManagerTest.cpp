/*
 * Packs a small game, opens its bundles through AssetBundleManager and checks how references are
 * counted and requests are answered. The fixture writes the bundle files, packs and installs them
 * and then initializes the manager, in that order. Tests load and unload bundles directly or
 * through Request, whose callback appends to a list of answers; AwaitAnswers lets the scene run
 * until enough have come. References reads the manager's counts, which most tests compare after
 * each change.
 */
#include "client/resources/bundles/AssetBundleManager.h"

#include <gmock/gmock.h>

#include "client/core/events/EventManagerAgent.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/packing/TestGame.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;
using Manager = AssetBundleManager;
using Counts = std::map<std::string, int>;

/// house.ab needs wall.ab, which needs brick.ab; ping.ab and pong.ab need each other.
class BundleManager : public testing::Test {
protected:
    BundleManager() {
        game.gameFile.Set("package", Json::Array({"*"}));
        // Naming a template of another bundle is what makes that bundle a dependency, so a change
        // to these references changes the counts expected below.
        game.Write("bundles/house.ab/House.template.json", R"({"children": [{"template": "wall.ab:Wall"}]})");
        game.Write("bundles/house.ab/House.txt", "plan");
        game.Write("bundles/house.ab/Street.scene.json",
                   R"({"objects": [{"template": "House", "name": "No1"}]})");
        game.Write("bundles/wall.ab/Wall.template.json", R"({"children": [{"template": "brick.ab:Brick"}]})");
        game.Write("bundles/brick.ab/Brick.template.json", R"({"name": "Brick"})");
        for (const auto& [own, other] : {std::pair("ping", "pong"), std::pair("pong", "ping")}) {
            game.Write(fmt::format("bundles/{}.ab/Ball.template.json", own), "{}");
            game.Write(fmt::format("bundles/{}.ab/Serve.template.json", own),
                       fmt::format(R"({{"template": "{}.ab:Ball"}})", other));
        }
        game.Pack();
        game.Install();
        Manager::Initialize("AssetBundles", true);
    }

    static Counts References() {
        Counts counts;
        for (const auto& [name, info] : Manager::Impl().LoadedAssetBundles())
            counts[name] = info->m_ReferencedCount;
        // Catches a bundle that is open but unknown to the manager, or the reverse, in whichever
        // test asks for the counts.
        EXPECT_EQ(counts.size(), Bundle::All().size());
        return counts;
    }

    static Ref<Object> LoadHouse() { return Manager::LoadAsset("house.ab", "House", TypeOf<Template>()); }

    void Request(const std::string& bundle, const std::string& asset, const Type& type = TypeOf<Template>()) {
        Manager::LoadAssetAsync(bundle, asset, type, [this](Ref<Object> loaded) {
            // The name of the type tells which asset came; a callback without an asset is recorded
            // as "none".
            answers.push_back(loaded ? loaded->GetType().name : "none");
        });
    }

    void AwaitAnswers(std::size_t count) {
        // A failed ASSERT leaves just this method and the test runs on, so the comparison of the
        // answers that follows will fail as well.
        ASSERT_TRUE(scene.WaitFor([&] { return answers.size() >= count; }));
        // Two more frames give a surplus answer time to arrive, so that the comparisons also catch
        // a callback made twice.
        scene.StepFrames(2);
    }

    // Declared first, so it is built before the game and the scene and outlives them both.
    LogCapture log;
    TestGame game;
    TestScene scene;
    std::vector<std::string> answers;
};

TEST_F(BundleManager, TheFirstUnloadGivesBackTheDependenciesAndTheLastClosesTheBundle) {
    LoadHouse();
    const Ref<Object> house = LoadHouse();
    // The second load adds to house.ab alone; its dependencies were counted when it was opened.
    EXPECT_EQ(References(), (Counts{{"house.ab", 2}, {"wall.ab", 1}, {"brick.ab", 1}}));

    // This closes wall.ab and brick.ab, although house.ab keeps one reference and its loaded
    // asset.
    Manager::UnloadAssetBundle("house.ab", false);
    EXPECT_EQ(References(), (Counts{{"house.ab", 1}}));
    EXPECT_TRUE(house);
    // With the last reference the bundle closes, and true also destroys what was loaded from it,
    // which empties the Ref.
    Manager::UnloadAssetBundle("house.ab", true);
    EXPECT_EQ(References(), Counts());
    EXPECT_FALSE(house);

    // Opens the bundle by itself, without its dependencies.
    Manager::GetAssetBundle("house.ab");
    EXPECT_EQ(References(), (Counts{{"house.ab", 1}}));
}

TEST_F(BundleManager, TheDontUnloadListSparesOnlyBundlesOpenedAfterIt) {
    Manager::GetAssetBundle("wall.ab");
    // Entries match as parts of a name: "all" is in wall.ab and "rick" in brick.ab. wall.ab was
    // opened before the list was set and is closed all the same, while brick.ab keeps its
    // reference through two unloads.
    Manager::SetDontUnloadList({{"all", "rick"}});
    Manager::GetAssetBundle("brick.ab");
    for (const char* name : {"wall.ab", "brick.ab", "brick.ab", "unknown.ab"})
        Manager::UnloadAssetBundle(name, true);
    EXPECT_EQ(References(), (Counts{{"brick.ab", 1}}));
}

TEST_F(BundleManager, RequestsForOneBundleAreAnsweredInOrderEachWithItsTypeAndAReference) {
    Request("house.ab", "House");
    Manager::LoadAssetAsync("house.ab", "House", TypeOf<Template>(),
                            [](auto) { throw std::runtime_error("oops"); });
    Request("house.ab", "House", TypeOf<TextAsset>());
    Request("house.ab", "");
    Request("house.ab", "Garage");
    AwaitAnswers(4);
    EXPECT_THAT(answers, ElementsAre("Template", "TextAsset", "none", "none"));
    // All five requests count, also the one whose callback throws, the one without an asset name
    // and the one for an asset that does not exist.
    EXPECT_EQ(References(), (Counts{{"house.ab", 5}, {"wall.ab", 1}, {"brick.ab", 1}}));
}

TEST_F(BundleManager, ABundleThatLostADependencyFailsItsRequestsUntilItsNextUnload) {
    LoadHouse();
    // Takes brick.ab away while house.ab still depends on it.
    Manager::UnloadAssetBundle("brick.ab", false);
    Request("house.ab", "House");
    Request("missing.ab", "House");
    ASSERT_TRUE(scene.WaitFor([&] { return log.Count("LoadAssetBundle fail: ") == 2; }));

    Manager::UnloadAssetBundle("house.ab", false);
    // One reference from LoadHouse and one from the failed request, less one for the unload. The
    // unload also gives back wall.ab, and the next request then loads the dependencies afresh.
    EXPECT_EQ(References(), (Counts{{"house.ab", 1}}));
    Request("house.ab", "House");
    AwaitAnswers(1);
    // The two failed requests never called back, so this is the only answer.
    EXPECT_THAT(answers, ElementsAre("Template"));
}

TEST_F(BundleManager, SecondWaitersGetTheirBundlesAndMutualDependenciesDoNotHang) {
    Request("house.ab", "House");
    Request("wall.ab", "Wall");
    Request("brick.ab", "Brick");
    Request("ping.ab", "Serve");
    Request("pong.ab", "Serve");
    AwaitAnswers(5);
    EXPECT_THAT(answers, testing::Each("Template"));
    // wall.ab counts its own request and house.ab; brick.ab counts its own request, wall.ab and
    // house.ab. pong.ab counts its own request and ping.ab, while ping.ab gets no second reference
    // in return.
    EXPECT_EQ(References(),
              (Counts{{"house.ab", 1}, {"wall.ab", 2}, {"brick.ab", 3}, {"ping.ab", 1}, {"pong.ab", 2}}));
}

TEST_F(BundleManager, ASynchronousLoadSharesTheLoadInFlightAndItsUnloadDoesNotSpoilIt) {
    Request("house.ab", "House");
    EXPECT_TRUE(LoadHouse());
    // Takes back the reference of the synchronous load: 1 + 1 - 1 = 1, so the bundle stays open
    // for the request that is still waiting.
    Manager::UnloadAssetBundle("house.ab", true);
    AwaitAnswers(1);
    EXPECT_THAT(answers, ElementsAre("Template"));
    EXPECT_EQ(References(), (Counts{{"house.ab", 1}, {"wall.ab", 1}, {"brick.ab", 1}}));
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(BundleManager, BundlesThatARestartUnloadedAreOpenedAgain) {
    LoadHouse();
    Resources::UnloadUnusedAssets();
    scene.Step();
    // Closes the bundles without going through the manager. Its old counts must not live on: the
    // next load starts at 1 and not at 2.
    Bundle::UnloadAll(true);
    EXPECT_TRUE(LoadHouse());
    EXPECT_EQ(References(), (Counts{{"house.ab", 1}, {"wall.ab", 1}, {"brick.ab", 1}}));
}

TEST_F(BundleManager, ScriptsLoadAssetsAndScenes) {
    game.folder.Write("light/a.png", "");
    game.folder.Write("light/b.txt", "");
    // The text file beside the picture does not count as a lightmap.
    EXPECT_EQ(Manager::LoadLightmap(game.folder / "light").size(), 1U);

    TestScript script;
    // ping.ab holds a Ball and a Serve, hence the count of 2 whatever asset name is passed. The
    // raw load has to call back with nil, or the wait below would not end.
    script.Run(R"(
        assert(table.concat(AssetBundleManager.GetAllDependencies("house.ab"), " ") == "brick.ab wall.ab")
        assert(AssetBundleManager.GetAllDependencies("brick.ab") == nil)
        assert(AssetBundleManager.LoadAsset("brick.ab", "Brick", Engine.SceneObject).name == "Brick")
        assert(select(2, AssetBundleManager.GetAssetFullPath("brick.ab")) == false)
        assert(AssetBundleManager.LoadSceneAsync("missing.ab", "Street", true) == nil)
        street = AssetBundleManager.LoadSceneAsync("house.ab", "Street", false)
        AssetBundleManager.LoadAllAssetAsync("ping.ab", "ignored", Engine.Template, nil, function(all) count = #all end)
        AssetBundleManager.LoadRawAssetAsync("a", nil, function(asset) raw = asset == nil end))");
    ASSERT_TRUE(scene.WaitFor([&] { return script.Evaluate<bool>("count == 2 and raw == true"); }, 0.01));
    EXPECT_TRUE(script.Evaluate<bool>("street.isDone"));
    EXPECT_TRUE(SceneObject::Find("No1"));
}

TEST_F(BundleManager, AtlasRequestsReachTheScriptsOnceEachAlsoAfterARestart) {
    TestScript script;
    script.Run("asked = 0; EventManagerAgent.addEventListener(-12, function(tag) asked = asked + 1 end, 1)");
    const auto request = [&](const char* who) {
        SpriteAtlasRequested().Emit("icons", [this, who](const Ref<Asset>&) { answers.emplace_back(who); });
    };
    Manager::UnInitialize();
    // After UnInitialize this request neither reaches the script nor gets an answer.
    request("unheard");
    Manager::Initialize();
    // The repeated call must not listen a second time, or two requests would bring asked to 4.
    Manager::Initialize();
    request("first");
    request("second");
    // Two callbacks for the same tag give one answer: the first request is served and the second
    // is not.
    script.Run("for _ = 1, 2 do AssetBundleManager.SpriteAtlasCallback('icons', nil) end");
    EXPECT_EQ(script.Evaluate<int>("asked"), 2);
    EXPECT_THAT(answers, ElementsAre("first"));
}

}  // namespace
}  // namespace lumora
