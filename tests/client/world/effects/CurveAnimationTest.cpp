/*
 * Runs curve-driven animations and billboards on textured effects and compares the outcome with
 * values worked out by hand. Add puts one curve on an effect, and the tests read the transform,
 * renderer, mesh colours or scroll speed after a known time. The billboard tests place a camera
 * first, since the expected directions come from its position and axes.
 */
#include "client/world/effects/NcBillboard.h"
#include "client/world/effects/NcCurveAnimation.h"
#include "tests/client/world/effects/EffectsFixture.h"

namespace lumora {
namespace {

class CurveAnimation : public EffectsTest {
protected:
    /// One curve that, unless `curve` says otherwise, rises evenly from 0 to 1 over two seconds.
    Ref<NcCurveAnimation> Add(const std::string& curve,
                              const std::string& fields = R"("m_fDurationTime": 2)") {
        // The caller's text follows the default m_AniCurve, so a curve given there takes its
        // place. The scroll speed of 7 gives the texture test a value that must survive.
        return TexturedEffect(
                   R"("NcUvAnimation": {"m_fScrollSpeedY": 7}, "NcCurveAnimation": {)" + fields +
                   R"(, "m_CurveInfoList": [{"m_AniCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}, )" +
                   curve + "}]}")
            ->GetComponent<NcCurveAnimation>();
    }
};

TEST_F(CurveAnimation, MovesItsAxesOverTheDurationAndLeavesTheObjectThere) {
    const auto parent = scene.Add("Parent");
    parent->GetTransform().SetEulerAngles({90, 0, 0});
    // The options are x, y, z and then world space. The parent's pitch of 90 turns its y axis to
    // world z, so a local move of 1 * 2 along y ends at z = 2, while the world move of 1 stays on
    // y.
    const auto local =
        Add(R"("m_ApplyType": "POSITION", "m_fValueScale": 2, "m_bApplyOption": [false, true])");
    const auto world = Add(R"("m_ApplyType": "POSITION", "m_bApplyOption": [false, true, false, true])");
    local->Owner().SetParent(parent);
    world->Owner().SetParent(parent);
    scene.RunFor(1);
    EXPECT_EQ(local->GetAnimationState(), 1);
    EXPECT_NEAR(local->GetElapsedRate(), 0.5f, 1e-3);
    // Three seconds in all, one past the duration: the object stays at the end value and the state
    // drops to 0.
    scene.RunFor(2);
    EXPECT_THAT(local->GetTransform().Position(), Near(Vec3(0, 0, 2)));
    EXPECT_THAT(world->GetTransform().Position(), Near(Vec3(0, 1, 0)));
    EXPECT_EQ(local->GetAnimationState(), 0);

    // Deactivating puts the object back where it started and sets the state to -1, unlike a normal
    // end.
    parent->SetActive(false);
    EXPECT_EQ(local->GetTransform().LocalPosition(), Vec3());
    EXPECT_EQ(local->GetAnimationState(), -1);
}

TEST_F(CurveAnimation, TurnsScalesScrollsAndColoursByTheCurvesValue) {
    const auto turning =
        Add(R"("m_ApplyType": "ROTATION", "m_fValueScale": 80, "m_bApplyOption": [false, true])");
    const auto scaling =
        Add(R"("m_ApplyType": "SCALE", "m_fValueScale": -2, "m_bApplyOption": [true, false, true])");
    const auto scrolling = Add(R"("m_ApplyType": "TEXTUREUV", "m_fValueScale": 6, "m_bApplyOption": [true])");
    const auto colouring =
        Add(R"("m_ApplyType": "MESH_COLOR", "m_FromColor": [0, 0, 0, 1], "m_ToColor": [0.4, 0, 0, 1])");
    const auto off = Add(R"("m_ApplyType": "SCALE", "m_bApplyOption": [true], "m_bEnabled": false)");
    // Halfway through, the curve's value is 0.5 for them all. That gives 80 * 0.5 = 40 degrees, a
    // scale of 1 - 2 * 0.5 = 0 on x and z, a scroll speed of 6 * 0.5 = 3, and red at 0.2 * 255 =
    // 51.
    scene.RunFor(1);
    EXPECT_NEAR(turning->GetTransform().EulerAngles().y, 40, 0.01);
    EXPECT_THAT(scaling->GetTransform().LocalScale(), Near(Vec3(0, 1, 0)));
    const auto scroller = scrolling->Owner().GetComponent<NcUvAnimation>();
    EXPECT_THAT(Vec2(scroller->m_fScrollSpeedX, scroller->m_fScrollSpeedY), Near(Vec2(3, 7)));
    EXPECT_THAT(colouring->Owner().GetComponent<MeshRenderer>()->sharedMesh->Data().colors,
                testing::AllOf(testing::SizeIs(4), testing::Each(Color32{51, 0, 0, 255})));
    // The colours must go into a mesh of the effect's own. Written to the shared quad, they would
    // tint whatever else draws it.
    EXPECT_THAT(Mesh::Quad()->Data().colors, testing::IsEmpty());
    EXPECT_EQ(off->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(CurveAnimation, TheRendererIsHiddenWhileAColourCurveLeavesNoAlpha) {
    // With a duration of 0 the curve is read in plain seconds. It blends from white to clear by
    // second 1, holds until 2 and is back at 3, so 0.5 and 2.5 both give half.
    const auto fading = Add(R"("m_ApplyType": "MATERIAL_COLOR", "m_bApplyOption": [true, true, true, true],
        "m_ToColor": [0, 0, 0, 0], "m_AniCurve": {"keys": [[0, 0], [1, 1], [2, 1], [3, 0]]})",
                            R"("m_fDurationTime": 0)");
    const struct {
        float at, brightness;
    } moments[] = {{0.5f, 0.5f}, {1.2f, 0}, {1.8f, 0}, {2.5f, 0.5f}};
    for (auto [at, brightness] : moments) {
        scene.RunUntil(at);
        EXPECT_THAT(fading->m_render->properties.GetVector("_Color"), Near(Vec4(brightness))) << at;
        EXPECT_EQ(fading->m_render->IsEnabled(), brightness > 0) << at;
    }
    // The colour goes through the renderer's properties, and the shared material stays white.
    EXPECT_EQ(fading->m_render->SharedMaterial()->MainColor(), Color::White());
}

TEST_F(CurveAnimation, WaitsHiddenThroughItsDelayAndALoopingCurveNeverEnds) {
    const auto looping =
        Add(R"("m_ApplyType": "POSITION", "m_AniCurve": {"keys": [[0, 0], [1, 1]], "postWrap": "Loop"})",
            R"("m_fDurationTime": 2, "m_fDelayTime": 2)");
    // Speed 2 halves both times: the delay takes one second and so does each pass. After 5 seconds
    // 5 - 1 = 4 passes are done, which is the rate expected below.
    looping->OnUpdateEffectSpeed(2);
    scene.RunFor(0.9);
    EXPECT_FALSE(looping->m_render->IsEnabled());
    scene.RunFor(4.1);
    EXPECT_TRUE(looping->m_render->IsEnabled());
    EXPECT_NEAR(looping->GetElapsedRate(), 4, 1e-3);
    EXPECT_EQ(looping->GetAnimationState(), 1);
}

using Billboard = EffectsTest;

TEST_F(Billboard, ShowsTheChosenSideToTheCamera) {
    // The camera looks along x and downwards, past the billboard at the origin. Facing against the
    // view and facing the camera's position are thus different directions, and the cases can tell
    // them apart.
    Transform& camera = AddMainCamera({0, 3, -4});
    camera.SetEulerAngles({30, 90, 0});
    const Vec3 againstView = -camera.Forward();
    // side is an axis of the billboard, and facing is the world direction it must point in.
    // Looking at the camera gives (0, 3, -4) / 5 = (0, 0.6, -0.8). A fixed stand drops the
    // vertical part of the view, which leaves -x.
    const struct {
        const char* fields;
        Vec3 side;
        Vec3 facing;
    } cases[] = {
        {R"({})", Axis::Forward, againstView},
        {R"({})", Axis::Up, camera.Up()},
        {R"({"m_FrontAxis": "AXIS_BACK"})", -Axis::Forward, againstView},
        {R"({"m_FrontAxis": "AXIS_RIGHT"})", Axis::Right, againstView},
        {R"({"m_FrontAxis": "AXIS_LEFT"})", -Axis::Right, againstView},
        {R"({"m_FrontAxis": "AXIS_UP"})", Axis::Up, againstView},
        {R"({"m_FrontAxis": "AXIS_DOWN"})", -Axis::Up, againstView},
        {R"({"m_bCameraLookAt": true})", Axis::Forward, {0, 0.6f, -0.8f}},
        {R"({"m_bFixedStand": true})", Axis::Forward, -Axis::Right},
        {R"({"m_RatationMode": "RND"})", Axis::Forward, againstView},
    };
    for (const auto& [fields, side, facing] : cases) {
        const auto billboard = Effect(std::string(R"("NcBillboard": )") + fields);
        EXPECT_THAT(billboard->GetTransform().DirectionToWorld(side), Near(facing)) << fields;
    }
}

TEST_F(Billboard, SpinsWithItsOwnUpAndDrawsANewAngleAtEachEnable) {
    AddMainCamera({0, 0, -4});
    scene.Step(0);
    const auto spinning = Effect(R"("NcBillboard": {"m_RatationMode": "ROTATE", "m_bFixedObjectUp": true})");
    const auto random = Effect(R"("NcBillboard": {"m_RatationMode": "RND"})");
    // Read before any step, so the random angle must be set as soon as the effect is enabled. It
    // holds while time passes, and switching the object off and on draws another.
    const Vec3 firstUp = random->GetTransform().Up();
    scene.RunFor(0.5);
    // A quarter turn in half a second.
    EXPECT_NEAR(AngleBetween(spinning->GetTransform().Up(), Axis::Up), 90, 0.1);
    EXPECT_THAT(random->GetTransform().Up(), Near(firstUp));
    ShowAgain(random);
    EXPECT_NE(random->GetTransform().Up(), firstUp);
}

}  // namespace
}  // namespace lumora
