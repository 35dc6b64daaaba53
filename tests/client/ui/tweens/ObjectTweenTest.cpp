/*
 * Runs colour and fade tweens on drawn squares and reads the result back as pixels. Each check
 * lets time pass first and then draws, because the pixels show the state of the last Draw. One
 * material is shared by three squares, which reveals whether a tween changes more than the object
 * it was given.
 */
#include "client/ui/Types.h"
#include "engine/tween/Tweens.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {
namespace {

using namespace engine;
using namespace engine::Paint;

/// A red square with a red child square to its right, and a third red square on its own to the left, all
/// three of one shared material. The script has the parent as `item`, and `heard` for what the tween tells.
struct ObjectTween : testing::Test, TestStage {
    ObjectTween() : TestStage(64, 64) {
        RegisterClientUiTypes();
        // A write to the shared material itself would also recolour `other`, which is no child of
        // `item`.
        child->SetSharedMaterial(shared);
        other->SetSharedMaterial(shared);
        child->Owner().SetParent(item->Owner());
        script.emplace();
        script->Set("item", item->Owner());
        script->Run("heard = {done = 0}");
    }

    // The sample points follow from the squares' places: x = 0.7 lies at (0.7 + 1) / 2 = 0.85 of
    // the width, and x = -0.7 at 0.15.
    Color Item() const { return PixelAt(0.5f, 0.5f); }
    Color Child() const { return PixelAt(0.85f, 0.5f); }
    Color Other() const { return PixelAt(0.15f, 0.5f); }

    Ref<MeshRenderer> item = AddQuad(Red, {}, 0.4f);
    // Members are initialised in the order they are declared, so this must stay below `item`.
    Ref<Material> shared = item->SharedMaterial();
    Ref<MeshRenderer> child = AddQuad(Red, {0.7f, 0, 0}, 0.4f);
    Ref<MeshRenderer> other = AddQuad(Red, {-0.7f, 0, 0}, 0.4f);
    std::optional<TestScript> script;
};

TEST_F(ObjectTween, RecoloursTheObjectAndItsChildrenAndTellsItsProgress) {
    script->Run(R"(
        TweenAgent.color(item, Engine.Color.New(0, 1, 0, 1), 1,
            function() heard.done = heard.done + 1 end, function(progress) heard.progress = progress end)
    )");
    RunFor(0.5);
    const auto progress = script->Evaluate<float>("heard.progress");
    ASSERT_GT(progress, 0.2f);
    ASSERT_LT(progress, 0.8f);
    // The expected colour comes from the progress the script heard, so the check does not depend
    // on how the steps fall within the half second.
    const Color between = Color::From(LerpUnclamped(Red.AsVector(), Green.AsVector(), progress));
    Draw();
    EXPECT_THAT(Item(), LooksLike(between, 0.05f));
    EXPECT_THAT(Child(), LooksLike(between, 0.05f));

    RunFor(1);
    Draw();
    EXPECT_THAT(Item(), LooksLike(Green));
    EXPECT_THAT(Child(), LooksLike(Green));
    EXPECT_THAT(Other(), LooksLike(Red)) << "the shared material is left alone";
    EXPECT_EQ(shared->MainColor(), Red);
    EXPECT_EQ(script->Evaluate<float>("heard.progress"), 1);
    EXPECT_EQ(script->Evaluate<int>("heard.done"), 1);
}

TEST_F(ObjectTween, FadesOnlyTheTransparencyOfSeeThroughMaterials) {
    item->SetSharedMaterial(SeeThroughMaterial(Red));
    Tweens::FadeRenderers(item->Owner(), 0.25f, 0.5f);
    RunFor(1);
    Draw();
    EXPECT_EQ(item->SharedMaterial()->MainColor(), Red.WithAlpha(0.25f));
    // A quarter of the red remains over the blue background, which supplies the other 0.75.
    EXPECT_THAT(Item(), LooksLike(Color{0.25f, 0, 0.75f}));
}

TEST_F(ObjectTween, NeedsARendererWithAMaterial) {
    script->Set("bare", Add("Bare"));
    // The script call raises an error that names the object, while the direct call reports the
    // same lack by returning false.
    EXPECT_THAT(script->ErrorOf("TweenAgent.color(bare, Engine.Color.New(0, 1, 0, 1), 1, nil, nil)"),
                testing::HasSubstr("\"Bare\" has no renderer with a material"));
    EXPECT_FALSE(Tweens::FadeRenderers(*Add("Empty"), 0, 1));
}

}  // namespace
}  // namespace lumora
