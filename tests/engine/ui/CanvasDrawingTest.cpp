/*
 * Draws small canvases into a picture of 100 by 100 pixels and checks single pixels, and in places
 * what the event system hits at the same point. Tests place boxes and labels through the fixture,
 * change them, and call Drawn, which steps a frame before it reads a pixel. Rectangles are given
 * as x, y, width and height, with y growing upwards, so the expected pixels can be worked out by
 * hand. The fixture also requires that no test logs an error.
 */
#include <numeric>

#include "engine/assets/SpriteAtlasRequests.h"
#include "engine/base/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VertexEffect.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/support/stage/TestStage.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

using namespace Paint;

class CanvasDrawing : public testing::Test {
protected:
    // Runs while the members still exist, so the check covers all that was logged up to the end of
    // the test body, whichever test it was.
    ~CanvasDrawing() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    Ref<Image> Box(const Rect& rect, Color color, Ref<SceneObject> parent = {}) {
        const Ref<Image> image = ui.Place<Image>(rect, parent);
        image->SetColor(color);
        return image;
    }

    /// A sprite of two unfiltered pixels.
    static Ref<Sprite> Halves(Color32 left, Color32 right) {
        // The picture is filled with the left colour and its second pixel is then overwritten.
        // Point filtering keeps the border between the halves sharp; blending would tint the
        // pixels that the tests read near it.
        Picture picture(2, 1, left);
        picture.At(1, 0) = right;
        const Ref<Texture> texture = Create<Texture>(picture);
        texture->filter = TextureFilter::Point;
        return Create<Sprite>(texture);
    }

    // The step comes first because a change reaches the drawing only with a frame. Each call
    // therefore advances the scene by one.
    Color Drawn(int x, int y) {
        ui.Step();
        return drawing.Pixel(x, y);
    }

    // Declared before the drawing and the scene so that it is already there while they are built.
    LogCapture log;
    TestDrawing drawing{100, 100};
    TestUi ui;
};

TEST_F(CanvasDrawing, LaterAndLiftedGraphicsCoverEarlierOnes) {
    Box({0, 0, 60, 60}, Red);
    const auto green = Box({40, 40, 60, 60}, White);
    // The sprite gives the middle box a texture of its own, unlike the plain red and blue boxes
    // around it in the order.
    green->SetSprite(Halves({0, 255, 0}, {0, 255, 0}));
    Box({45, 45, 10, 10}, Blue);
    EXPECT_THAT(Drawn(42, 42), LooksLike(Green));
    EXPECT_THAT(Drawn(50, 50), LooksLike(Blue)) << "sharing a draw with the red one would have buried it";

    // As first sibling the green box is drawn before the red one, which spans 0 to 60 and so
    // covers (42, 42).
    green->Owner().SetSiblingIndex(0);
    EXPECT_THAT(Drawn(42, 42), LooksLike(Red));
    // A nested canvas with its own sorting order rises above the later siblings of its parent
    // canvas. The hit test has to agree with the drawing, so it is asked at the same point.
    const auto lifted = green->Owner().AddComponent<Canvas>();
    lifted->SetOverrideSorting(true);
    lifted->SetSortingOrder(1);
    EXPECT_THAT(Drawn(50, 50), LooksLike(Green));
    EXPECT_EQ(EventSystem::TopHit({50, 50}).Get(), &green->Owner());
    // Switching the nested canvas off hides its graphic; it does not fall back to the outer
    // canvas. Only the green box reaches (80, 80).
    lifted->SetEnabled(false);
    EXPECT_THAT(Drawn(80, 80), LooksLike(Black));
}

TEST_F(CanvasDrawing, EveryKindOfChangeShowsAndAStillFrameRebuildsNothing) {
    const auto holder = ui.Add("PlainHolder", ui.canvas->Owner());
    // Offsets count from the holder, which sits in the middle of the canvas at (50, 50), so the
    // box covers 0 to 20 on both axes.
    const auto box = Box({-50, -50, 20, 20}, Red, holder);
    EXPECT_THAT(Drawn(10, 10), LooksLike(Red));
    const int rebuilds = ui.canvas->RebuildCount();
    // Setting the colour it already has must not count as a change.
    box->SetColor(Red);
    ui.StepFrames(3);
    EXPECT_EQ(ui.canvas->RebuildCount(), rebuilds);

    // The holder has no graphic, so its move has to reach the box below it. The box now covers 30
    // to 50 across.
    holder->GetTransform().SetLocalPosition({30, 0, 0});
    EXPECT_THAT(Drawn(40, 10), LooksLike(Red));
    // With its upper corner at the holder's origin (80, 50), the box grows to cover 30 to 80
    // across and 0 to 50 up, which takes in (70, 40).
    box->GetRectTransform().SetOffsetMax({0, 0});
    EXPECT_THAT(Drawn(70, 40), LooksLike(Red));
    box->SetColor(Blue);
    EXPECT_THAT(Drawn(70, 40), LooksLike(Blue));
    const auto cover = Box({-50, -50, 100, 100}, Green, holder);
    EXPECT_THAT(Drawn(70, 40), LooksLike(Green));
    box->Owner().SetSiblingIndex(1);
    EXPECT_THAT(Drawn(70, 40), LooksLike(Blue));
    cover->Owner().Destroy();
    holder->SetActive(false);
    EXPECT_THAT(Drawn(70, 40), LooksLike(Black));
    holder->SetActive(true);
    EXPECT_THAT(Drawn(70, 40), LooksLike(Blue));
    // Out of the canvas the box has nothing to draw it. The same pixel turns blue again after the
    // return, so the round trip has to keep the holder's place.
    holder->SetParent({}, true);
    EXPECT_THAT(Drawn(70, 40), LooksLike(Black));
    holder->SetParent(ui.canvas->Owner(), true);
    EXPECT_THAT(Drawn(70, 40), LooksLike(Blue));
    // Destroys the image alone and leaves its object, unlike the cover above, whose whole object
    // went.
    box->Destroy();
    EXPECT_THAT(Drawn(70, 40), LooksLike(Black));
}

TEST_F(CanvasDrawing, GroupsMultiplyTheirTransparency) {
    Box({0, 0, 100, 100}, Blue);
    const auto outer = ui.Place<CanvasGroup>({0, 0, 100, 100});
    const auto box = Box({0, 0, 100, 100}, Red, outer->Owner());
    outer->SetAlpha(0.5f);
    EXPECT_THAT(Drawn(50, 50), LooksLike(Color{0.5f, 0, 0.5f}));
    // The two groups give 0.5 * 0.5 = 0.25 of red over 0.75 of blue.
    box->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_THAT(Drawn(50, 50), LooksLike(Color{0.25f, 0, 0.75f}));
}

TEST_F(CanvasDrawing, MasksCutToTheirRectangleAndTheirShape) {
    // The outer mask has no graphic and cuts to its rectangle, 0 to 100 by 0 to 50. The inner one
    // cuts to its sprite, which is opaque from x 20 to 50 and clear from 50 to 80. What lies
    // inside covers 0 to 100 across from y 20 up, so red is left where all three overlap.
    const auto window = ui.Place<Mask>({0, 0, 100, 50});
    const auto shape = Box({20, 0, 60, 100}, White, window->Owner());
    shape->SetSprite(Halves({0, 0, 255, 255}, {0, 0, 0, 0}));
    const auto mask = shape->Owner().AddComponent<Mask>();
    const auto inside = Box({-20, 20, 100, 80}, Red, shape->Owner());
    Box({0, 0, 100, 5}, Green);

    EXPECT_THAT(Drawn(30, 30), LooksLike(Red));
    EXPECT_THAT(Drawn(10, 30), LooksLike(Black)) << "beside the inner mask";
    EXPECT_THAT(Drawn(60, 30), LooksLike(Black)) << "where the shape is clear";
    EXPECT_THAT(Drawn(30, 70), LooksLike(Black)) << "above the outer mask";
    EXPECT_THAT(Drawn(90, 2), LooksLike(Green)) << "after the masks";
    // Below y 20 the red box does not reach, so the mask's own graphic shows.
    EXPECT_THAT(Drawn(30, 10), LooksLike(Blue));
    EXPECT_FALSE(EventSystem::TopHit({30, 70}));

    mask->SetShowGraphic(false);
    EXPECT_THAT(Drawn(30, 10), LooksLike(Black));
    // Opting out frees the box from both masks: (60, 70) is above the outer one and in the clear
    // half of the inner one.
    inside->SetMaskable(false);
    EXPECT_THAT(Drawn(60, 70), LooksLike(Red));
}

TEST_F(CanvasDrawing, ACameraCanvasFillsItsCamerasViewAndIsHitThroughIt) {
    const auto camera = ui.Add<Camera>();
    camera->backgroundColor = Blue;
    // An odd place and angle, so that the canvas fills the view only if it follows the camera in
    // full. The same pixels must come out with and without perspective; 61 and 58 lie on either
    // side of the box's left edge at 60.
    camera->GetTransform().SetPosition({5, 200, 0});
    camera->GetTransform().SetEulerAngles({20, 70, 0});
    ui.canvas->mode = CanvasMode::Camera;
    ui.canvas->camera = camera;
    const auto box = Box({60, 10, 30, 20}, Red);

    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(Drawn(61, 28), LooksLike(Red));
        EXPECT_THAT(Drawn(58, 28), LooksLike(Blue));
        EXPECT_EQ(EventSystem::TopHit({61, 28}).Get(), &box->Owner());
        EXPECT_FALSE(EventSystem::TopHit({58, 28}));
    }
}

TEST_F(CanvasDrawing, LabelsKeepTheirGlyphsWhenTheAtlasGrowsOrIsCleared) {
    const auto square = ui.Place<TextLabel>({0, 0, 100, 100});
    square->SetText("■");
    square->SetFontSize(60);
    square->SetAlignment(Alignment::MiddleCenter);
    EXPECT_THAT(Drawn(50, 50), LooksLike(White));
    EXPECT_THAT(Drawn(10, 50), LooksLike(Black));

    // Lies to the right of the 100 pixels drawn, so it affects the picture only through the glyphs
    // it asks for. It is wide enough for 100 characters of size 150, about 15000, on one line.
    const auto flood = ui.Place<TextLabel>({200, 0, 1e5f, 200});
    flood->SetFontSize(150);
    // Six rounds of 100 neighbouring characters ask for 600 different glyphs, the first round
    // running from U+4E00 to U+4E63. The square's text is never set again, so it stays white only
    // if its mesh follows what happens to the atlas.
    for (char32_t first = U'一'; first < U'一' + 600; first += 100) {
        std::u32string characters(100, first);
        std::iota(characters.begin(), characters.end(), first);
        flood->SetText(ToUtf8(characters));
        EXPECT_THAT(Drawn(50, 50), LooksLike(White));
        EXPECT_NE(flood->BuiltMesh().vertices.back().uv0, Vec2(0)) << "the last glyph found room";
    }
}

TEST_F(CanvasDrawing, ADistanceFieldLabelStaysSharpWhenItIsEnlarged) {
    const auto label = ui.Place<DistanceFieldLabel>({40, 40, 20, 20});
    label->SetText("■");
    label->SetFontSize(10);
    label->SetAlignment(Alignment::MiddleCenter);
    // Size 10 enlarged 8 times makes a glyph at most about 80 pixels wide, which leaves x = 2
    // black.
    label->GetTransform().SetLocalScale({8, 8, 1});
    EXPECT_THAT(Drawn(50, 50), LooksLike(White));

    const Picture picture = drawing.Capture();
    int blurred = 0;
    // Counts the greys along the middle row. Two edges with one soft pixel each make 2; an
    // enlarged bitmap would spread each edge over several.
    for (int x = 0; x < 100; ++x) blurred += picture.At(x, 50).r > 10 && picture.At(x, 50).r < 245;
    EXPECT_LE(blurred, 2);
    EXPECT_EQ(picture.At(2, 50).r, 0);
}

TEST_F(CanvasDrawing, ShadowsAndOutlinesLieBehindTheGraphic) {
    const auto box = Box({40, 40, 20, 20}, Red);
    const auto shadow = box->Owner().AddComponent<ShadowEffect>();
    shadow->SetEffectColor(Green);
    // The shadow of the box at 40 to 60 covers 45 to 65 across and 35 to 55 up, so it shows at
    // (62, 37) and not at the opposite corner.
    shadow->SetEffectDistance({5, -5});
    EXPECT_THAT(Drawn(62, 37), LooksLike(Green));
    EXPECT_THAT(Drawn(50, 50), LooksLike(Red));
    EXPECT_THAT(Drawn(37, 62), LooksLike(Black));

    shadow->SetEnabled(false);
    const auto outline = box->Owner().AddComponent<OutlineEffect>();
    outline->SetEffectColor(Blue);
    // The same distance now counts in both directions, so the opposite corner at (37, 62) is
    // covered too.
    outline->SetEffectDistance({5, -5});
    EXPECT_THAT(Drawn(62, 37), LooksLike(Blue));
    EXPECT_THAT(Drawn(37, 62), LooksLike(Blue));
}

TEST_F(CanvasDrawing, ASplitAlphaSpriteTakesItsAlphaFromTheSecondTexture) {
    const Ref<Sprite> sprite = Halves({0, 255, 0}, {0, 255, 0});
    // The two pixels differ only in red, so the right half turns clear only if alpha is read from
    // that channel.
    sprite->alphaTexture = Halves({255, 0, 0}, {0, 0, 0})->texture;
    Box({0, 0, 100, 100}, White)->SetSprite(sprite);
    EXPECT_THAT(Drawn(25, 50), LooksLike(Green));
    EXPECT_THAT(Drawn(75, 50), LooksLike(Black));
}

TEST_F(CanvasDrawing, LateBoundSpritesShowOnceTheirAtlasArrives) {
    std::vector<AtlasCallback> answers;
    const Subscription requests =
        SpriteAtlasRequested().Subscribe([&](const std::string& tag, const AtlasCallback& answer) {
            EXPECT_EQ(tag, "icons");
            // Keeps the answer instead of giving it, so that a frame can be drawn while the atlas
            // is still on its way.
            answers.push_back(answer);
        });
    const auto atlas = Create<SpriteAtlas>();
    for (float x : {0.0f, 50.0f}) {
        const auto sprite = Create<Sprite>();
        // The sprite has only a name and a tag at first. Its picture is found by the part of the
        // name after the slash, which is the key used in the atlas below.
        sprite->SetName(fmt::format("bag/item{}", x));
        sprite->atlasTag = "icons";
        Box({x, 0, 50, 100}, White)->SetSprite(sprite);
        atlas->sprites[fmt::format("item{}", x)] = Halves({255, 0, 0}, {255, 0, 0});
    }
    EXPECT_THAT(Drawn(25, 50), LooksLike(Black));

    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(answers.empty());
    // One answer has to serve both sprites that carry the tag.
    answers.front()(atlas);
    EXPECT_THAT(Drawn(25, 50), LooksLike(Red));
    EXPECT_THAT(Drawn(75, 50), LooksLike(Red));
}

}  // namespace
}  // namespace engine
