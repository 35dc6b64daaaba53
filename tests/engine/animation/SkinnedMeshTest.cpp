/*
 * Follows skinned meshes from bone transforms to pixels, baked vertices and loaded content. The
 * first two tests build a skinned square in code and move its object and bones apart, to show
 * which of them decides the place. The later ones load models, clips and controllers through
 * TestContent, the last with broken files. The animation types are registered at the start of each
 * test.
 */
#include "engine/animation/Types.h"
#include "engine/scene/Template.h"
#include "tests/support/Project.h"
#include "tests/support/clips/TestClips.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

TEST(SkinnedMeshRenderer, IsDrawnAndCulledWhereItsBonesAre) {
    RegisterAnimationTypes();
    TestStage stage;
    const auto model = stage.Add("Model");
    const auto skin = AddSkinnedSquare(*model, FlatMaterial(Paint::Red));
    // The object alone moves far off and nothing is drawn. Once the bone list names an object near
    // the origin, the square shows up there although its own object is still at 50, so culling has
    // to use bounds taken from the bones.
    model->GetTransform().SetPosition({50, 0, 0});
    EXPECT_EQ(stage.Draw().triangles, 0);

    const auto otherBone = stage.Add("Other");
    otherBone->GetTransform().SetPosition({0.5f, 0.5f, 0});
    skin->bones = {otherBone->GetTransform()};
    stage.Step();
    EXPECT_THAT(stage.PixelAt(0.9f, 0.9f), LooksLike(Paint::Red));
    EXPECT_THAT(stage.PixelAt(0.4f, 0.4f), LooksLike(Paint::Blue));
    // Drawing again with unmoved bones must reuse the vertices already uploaded.
    EXPECT_EQ(stage.Draw().meshUploads, 0) << "the pose has not changed";

    // The bone list still has its entry, but the object behind it is gone, so the square must fall
    // back on the transform of its own object.
    otherBone->Destroy();
    model->GetTransform().SetPosition({-0.5f, -0.5f, 0});
    stage.Step();
    EXPECT_THAT(stage.PixelAt(0.4f, 0.4f), LooksLike(Paint::Red))
        << "without its bone it goes with the object";
}

TEST(SkinnedMeshRenderer, BakesItsPoseWithTheScaleButNotThePlace) {
    RegisterAnimationTypes();
    TestScene scene;
    const auto model = scene.Add("Model");
    const auto skin = AddSkinnedSquare(*model);
    model->GetTransform().SetPosition({5, 5, 5});
    model->GetTransform().SetEulerAngles({0, 90, 0});
    model->GetTransform().SetLocalScale(Vec3(2));
    // The bone sits 1 to the right in local space, which the scale of 2 makes 2. The square
    // reaches 0.5 from its middle, or 1 when scaled, so x runs from 1 to 3. Had the turn of 90
    // degrees or the position been baked in, the bounds would leave the z = 0 plane.
    skin->bones[0]->SetLocalPosition(Axis::Right);

    const auto baked = Create<Mesh>();
    skin->BakeMesh(*baked);
    EXPECT_THAT(baked->LocalBounds().Min(), Near(Vec3(1, -1, 0)));
    EXPECT_THAT(baked->LocalBounds().Max(), Near(Vec3(3, 1, 0)));
    // The source mesh is refused as the target, since baking reads its rest pose.
    EXPECT_THROW(skin->BakeMesh(*skin->sharedMesh), Error);
}

TEST(Models, BringTheirSkinsClipsAndEvents) {
    RegisterAnimationTypes();
    TestScene scene;
    const TestContent content(SourcePath("sample"));
    const auto hero = content.Load<Template>("characters/hero.ab", "Hero")->Instantiate();
    const auto skin = hero->GetComponentInChildren<SkinnedMeshRenderer>();
    const auto baked = Create<Mesh>();
    skin->BakeMesh(*baked);
    EXPECT_THAT(baked->LocalBounds().Max(), Near(skin->sharedMesh->LocalBounds().Max())) << "at rest";
    // The bones must belong to this instance and not to the template it was copied from, or copies
    // would share one pose.
    for (const auto& bone : skin->bones) EXPECT_TRUE(bone->Owner().IsWithin(*hero));

    const auto animator = hero->GetComponent<Animator>();
    animator->Play("run_001");
    scene.RunFor(0.5 + 0.125);
    // The two shins must swing to opposite sides, which shows that the clip's tracks reached the
    // bones by their paths.
    EXPECT_GT(hero->FindChild("Hips/LegL/ShinL")->GetTransform().Position().z, 0.1f);
    EXPECT_LT(hero->FindChild("Hips/LegR/ShinR")->GetTransform().Position().z, -0.1f);

    const auto skill = animator->Controller()->FindClip("h1001_skill_001");
    EXPECT_FLOAT_EQ(skill->Length(), 1.25f);
    // An assertion that stops the test, because the next line indexes the first event.
    ASSERT_EQ(skill->Events().size(), 1);
    EXPECT_EQ(skill->Events()[0].stringParameter, "burst");
}

TEST(AnimationKinds, BadContentIsRefusedByName) {
    RegisterAnimationTypes();
    TestScene scene;
    TestContent content;
    content.Write("bundles/a.ab/Bad.clip.json",
                  R"({"tracks": [{"path": "Arm", "times": [0, 1], "values": [[0]]}]})");
    content.Write("bundles/a.ab/Bad.animator.json",
                  R"({"layers": [{"states": [{"name": "a", "next": "b"}]}]})");
    // content.Load throws on bad content, so the message can be checked here. It must name the
    // track and both counts: two times against a single value.
    EXPECT_THAT([&] { content.Load<AnimationClip>("a.ab", "Bad"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("\"Arm\" has 1 values for 2 times")));
    // The state "a" leads on to "b", which the layer does not define.
    EXPECT_THAT([&] { content.Load<AnimatorController>("a.ab", "Bad"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no state \"b\"")));
}

}  // namespace
}  // namespace engine
