/*
 * Tests effects that animate a texture or wrap a clip player or an animator. The texture tests
 * step the scene by fixed frame lengths and read the window from the renderer, with the scale in x
 * and y and the offset in z and w, so tile numbers are recovered from offsets. Other tests cover
 * the timer, pausing and restarting through the wrappers, and the helpers for child objects.
 */
#include "client/world/effects/NcAnimation.h"
#include "client/world/effects/NcSpriteAnimation.h"
#include "client/world/effects/NcUvAnimation.h"
#include "tests/client/world/effects/EffectsFixture.h"
#include "tests/support/clips/TestClips.h"

namespace lumora {
namespace {

using TextureAnimation = EffectsTest;

TEST_F(TextureAnimation, TheTimerFollowsGameTimeAndGainsNothingWhilePaused) {
    NcTimerTool timer;
    timer.Start();
    timer.SetTimeScale(2);
    // The timer is not read for a whole second, so one step covers it: 1 s at scale 2 gives 2. The
    // paused second is lost, and the half second after it adds 1, hence 3.
    scene.RunFor(1);
    EXPECT_TRUE(timer.IsUpdateTimer());
    EXPECT_NEAR(timer.GetTime(), 2, 1e-4);
    EXPECT_NEAR(timer.GetDeltaTime(), 2, 1e-4) << "a second reading in the frame is no further step";

    timer.Pause();
    scene.RunFor(1);
    EXPECT_EQ(timer.GetDeltaTime(), 0);
    timer.Resume();
    scene.RunFor(0.5);
    EXPECT_NEAR(timer.GetTime(), 3, 1e-4);
}

TEST_F(TextureAnimation, TheTenthTileOfAFullSheetIsInTheSecondColumnAndRow) {
    const auto sheet = TexturedEffect(R"("NcSpriteAnimation": {})");
    // The first frame shows tile 0 and each further frame one more, so ten frames reach tile 9:
    // with eight columns, column 1 and row 1. After 64 frames it is tile 63, column 7 and row 7.
    // Lower rows have a more negative offset.
    scene.StepFrames(10, 0.04);
    EXPECT_EQ(TextureWindow(sheet), Vec4(0.125f, 0.125f, 0.125f, -0.125f));
    scene.StepFrames(54, 0.04);
    EXPECT_EQ(TextureWindow(sheet), Vec4(0.125f, 0.125f, 0.875f, -0.875f));
}

TEST_F(TextureAnimation, AFlipBookShowsAtMostOneTileAFrame) {
    // Each digit is the column shown after one frame of 0.04 s. At 60 tiles a second 2.4 would be
    // due per frame, yet the book moves by one. Without looping, a start at 2 still shows all four
    // tiles once and then stays on 1. INVERSE runs from the start tile down to 0, so a start at 0
    // stands still.
    const struct {
        const char* fields;
        const char* tiles;
    } cases[] = {
        {R"("m_fps": 60)", "01230123"},
        {R"("m_fps": 10)", "00000111"},
        {R"("m_delayTime": 0.1)", "00012301"},
        {R"("m_isLoop": false, "m_startFrame": 2)", "23011111"},
        {R"("m_frameNum": 3)", "01201201"},
        {R"("m_frameNum": 99, "m_startFrame": 99)", "01230123"},
        {R"("m_playMode": "INVERSE", "m_startFrame": 2)", "21021021"},
        {R"("m_playMode": "INVERSE")", "00000000"},
        {R"("m_fps": 0)", "00000000"},
        {R"("m_fps": -5)", "00000000"},
        {R"("m_xTile": 0)", "00000000"},
        {R"("m_xTile": -2, "m_yTile": -2)", "00000000"},
    };
    for (auto [fields, expected] : cases) {
        const auto sheet = TexturedEffect(
            std::string(R"("NcSpriteAnimation": {"m_xTile": 4, "m_yTile": 1, )") + fields + "}");
        std::string tiles;
        while (tiles.size() < 8) {
            scene.Step(0.04);
            tiles += std::to_string(RoundToInt(TextureWindow(sheet).z * 4));
        }
        EXPECT_EQ(tiles, expected) << fields;
    }
}

TEST_F(TextureAnimation, AFlipBookPreviewCountsTilesFromItsDelay) {
    const auto effect =
        TexturedEffect(R"("NcSpriteAnimation": {"m_xTile": 4, "m_yTile": 1, "m_fps": 10, "m_delayTime": 1})");
    const auto sheet = effect->GetComponent<NcSpriteAnimation>();
    // (1.65 - 1) * 10 is 6.5, so tile 6, which is column 2 of 4 and offset 0.5. The time 0.5 lies
    // before the delay and changes nothing.
    sheet->UpdateAnimation(1.65f);
    sheet->UpdateAnimation(0.5f);
    EXPECT_EQ(TextureWindow(effect).z, 0.5f);
    // Without looping, tile 6 lies past the last tile, so the animation counts as ended and the
    // offset is 0.
    sheet->m_isLoop = false;
    sheet->UpdateAnimation(1.65f);
    EXPECT_EQ(TextureWindow(effect).z, 0);
    EXPECT_TRUE(sheet->IsEndAnimation());
}

TEST_F(TextureAnimation, AScrollerKeepsItsOffsetThroughTheDelayAndNeedsATexture) {
    const auto effect =
        TexturedEffect(R"("NcUvAnimation": {"delay": 0.5, "m_fOffsetX": 0.25, "m_fTilingY": 3})");
    scene.StepFrames(2, 0.25);
    EXPECT_THAT(TextureWindow(effect), Near(Vec4(1, 3, 0.25f, 0)));
    effect->GetComponent<NcUvAnimation>()->OnUpdateEffectSpeed(2);
    scene.RunFor(1);
    EXPECT_THAT(TextureWindow(effect), Near(Vec4(1, 3, 2.25f, 0)));

    effect->GetComponent<Renderer>()->SharedMaterial()->SetMainTexture({});
    // The texture is looked for on enabling, so showing the effect again is enough, without a
    // frame.
    ShowAgain(effect);
    EXPECT_FALSE(effect->GetComponent<NcUvAnimation>()->IsEnabled());
}

TEST_F(TextureAnimation, OnlyTheSimpleScrollerCopiesItsMaterial) {
    const struct {
        const char* component;
        int copies;
    } cases[] = {{R"("NcSpriteAnimation": {})", 0},
                 {R"("NcUvAnimation": {})", 0},
                 {R"("SM_UVScroller": {"speedY": 2})", 1}};
    for (auto [component, copies] : cases) {
        // One more for the material that TexturedEffect creates. It is counted anew in each case,
        // so materials left from earlier cases do no harm.
        const int before = CountAlive<Material>() + 1;
        const auto renderer = TexturedEffect(component)->GetComponent<Renderer>();
        const auto shared = renderer->SharedMaterial();
        scene.RunFor(0.5);
        EXPECT_EQ(CountAlive<Material>(), before + copies) << component;
        EXPECT_EQ(shared->TextureOffset("_MainTex"), Vec2());
        // Speed 2 for 0.5 s gives the offset 1, so the number of copies serves as the expected
        // offset too.
        EXPECT_NEAR(renderer->SharedMaterial()->TextureOffset("_MainTex").y, copies, 1e-3);
    }
}

TEST_F(TextureAnimation, WrappersPauseResumeAndRestartWhatTheyWrap) {
    const auto clip = MovingClip("Rise", "A", {}, Axis::Up);
    const auto withPlayer = Effect("");
    withPlayer->AddComponent<ClipPlayer>([&](ClipPlayer& player) { player.SetDefaultClip(clip); });
    withPlayer->AddComponent<NcAnimation>();
    const auto withAnimator = Effect("");
    withAnimator->AddComponent<Animator>()->SetController(ControllerOf({{clip}}));
    withAnimator->AddComponent<NcAnimatorAnimation>();

    using Wrapper = NcEffectAniBehaviour;
    // Each order is followed by 0.2 s, in which a playing clip rises by 0.2. The reset starts from
    // 0 and plays on even though the wrapper was paused.
    const struct {
        void (Wrapper::*order)();
        float height;
    } steps[] = {{&Wrapper::ResumeAnimation, 0.2f},
                 {&Wrapper::PauseAnimation, 0.2f},
                 {&Wrapper::ResumeAnimation, 0.4f},
                 {&Wrapper::PauseAnimation, 0.4f},
                 {&Wrapper::ResetAnimation, 0.2f}};
    for (auto [order, height] : steps) {
        for (const auto& effect : {withPlayer, withAnimator}) (*effect->GetComponent<Wrapper>().*order)();
        scene.RunFor(0.2);
        for (const auto& effect : {withPlayer, withAnimator}) {
            EXPECT_NEAR(effect->Child(0).GetTransform().Position().y, height, 1e-3);
        }
    }
}

TEST_F(TextureAnimation, TheFamilysHelpersManageObjects) {
    const auto effect = Effect(R"("NcBillboard": {})");
    NcEffectBehaviour::HideNcDelayActive(effect->Child(0));
    EXPECT_FALSE(effect->Child(0).IsActiveSelf());
    NcEffectBehaviour::RemoveAllChildObject(*effect, false);
    // With false the children are still there until the next frame.
    EXPECT_EQ(effect->ChildCount(), 2);
    scene.Step();
    EXPECT_EQ(effect->ChildCount(), 0);

    const auto existing = scene.Add("_InstanceObject");
    EXPECT_EQ(NcEffectBehaviour::GetRootInstanceEffect(), existing);
    FrameLoop::Shutdown();
    EXPECT_FALSE(NcEffectBehaviour::GetRootInstanceEffect());
}

}  // namespace
}  // namespace lumora
