/*
 * Checks how rectangles are derived from anchors and offsets, and how canvases are sized for a
 * screen. Changes to a parent are read back from the child without stepping a frame, so the
 * child's rectangle may not lag behind. The scaler is different: its settings take effect in the
 * frame stepped after them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Error.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenScaler.h"
#include "tests/support/Near.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

TEST(RectTransform, FollowsItsParentAtOnce) {
    TestUi ui;
    const auto parent = ui.Place<RectTransform>({100, 100, 400, 200});
    const auto child = ui.Place<RectTransform>({}, parent->Owner());
    child->SetAnchors({0.5f, 0}, {1, 1});
    child->SetOffsets({10, 20}, {-30, -40});
    // The anchors span x 300 to 500 and y 100 to 300 of the parent. The offsets move these edges
    // inwards to 310 and 470, and to 120 and 260.
    EXPECT_THAT(child->WorldCorners()[0], Near(Vec3(310, 120, 0)));
    EXPECT_THAT(child->WorldCorners()[2], Near(Vec3(470, 260, 0)));

    parent->SetOffsetMax({700, 400});
    EXPECT_EQ(child->Size(), Vec2(260, 240));
    EXPECT_THAT(child->WorldCorners()[0], Near(Vec3(410, 120, 0)));

    child->SetPosition({0, 0, 5});
    // The child's anchors now span 400 to 700 and 100 to 400. Their middle, 550 and 250, is where
    // the anchored position counts from.
    EXPECT_THAT(child->AnchoredPosition3D(), Near(Vec3(-550, -250, 5)));
    EXPECT_THROW(child->SetSizeDelta({Infinity, 0}), Error);
    // The refused size must leave the earlier one in place.
    EXPECT_EQ(child->Size(), Vec2(260, 240));
}

TEST(RectTransform, ReplacesAPlainTransformAndSurvivesCopyingAndMoving) {
    TestUi ui;
    const auto object = ui.Add("Plain", ui.canvas->Owner());
    const Ref<Transform> transform = object->GetTransform();
    transform->SetLocalPosition({7, 8, 9});
    object->AddComponent<Image>();
    // The reference was taken before the image replaced the plain transform, and it has to lead to
    // the replacement.
    const Ref<RectTransform> place = transform.As<RectTransform>();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->AnchoredPosition3D(), Vec3(7, 8, 9));

    place->SetAnchors({0, 1}, {1, 1});
    const auto copy = object->Clone(ui.canvas->Owner());
    EXPECT_EQ(RectTransform::Of(*copy)->WorldCorners(), place->WorldCorners());

    const auto elsewhere = ui.AddRect("Elsewhere", {0, 0, 50, 50});
    const Vec3 world = place->Position();
    // With true the world position is kept, with false the anchored position, here still 7 and 8.
    object->SetParent(elsewhere, true);
    EXPECT_THAT(place->Position(), Near(world));
    copy->SetParent(elsewhere, false);
    EXPECT_EQ(RectTransform::Of(*copy)->AnchoredPosition(), Vec2(7, 8));
}

TEST(ScreenScaler, SizesTheCanvasForTheScreen) {
    TestUi ui;
    const auto scaler = ui.canvas->Owner().AddComponent<ScreenScaler>();
    scaler->referenceSize = {720, 1440};
    Screen::SetSize(1080, 1440);
    // Width asks for a scale of 1080 / 720 = 1.5 and height for 1. Expand takes the smaller and
    // Shrink the larger. Their match values would pick the opposite scale, which shows that they
    // are ignored.
    const struct {
        ScreenMatch mode;
        float match;
        Vec2 size;
    } cases[] = {{ScreenMatch::WidthOrHeight, 0, {720, 960}},
                 {ScreenMatch::WidthOrHeight, 1, {1080, 1440}},
                 {ScreenMatch::Expand, 0, {1080, 1440}},
                 {ScreenMatch::Shrink, 1, {720, 960}}};
    for (auto [mode, match, size] : cases) {
        scaler->matchMode = mode;
        scaler->match = match;
        ui.Step();
        EXPECT_THAT(ui.canvas->GetRectTransform().Size(), Near(size));
        EXPECT_THAT(ui.canvas->GetRectTransform().WorldCorners()[2], Near(Vec3(1080, 1440, 0)));
    }
}

}  // namespace
}  // namespace engine
