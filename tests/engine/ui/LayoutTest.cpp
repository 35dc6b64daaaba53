/*
 * Checks where layout groups put their children and how large fitted objects become. Most scenes
 * are built from JSON or by hand on a test canvas, changed through setters, and then stepped by
 * one frame, after which BoxOf reads the children's places. One test calls Layout::RebuildNow
 * instead, and so needs no frame. Text of size 20 serves as content of known width, since each
 * Chinese character takes 20 units.
 */
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "tests/support/Near.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

/// A child's rectangle, from the top left corner of its parent.
Vec4 BoxOf(Ref<SceneObject> parent, int index) {
    const RectTransform& child = RectTransform::Require(parent->Child(index));
    // Offsets count from the anchors with y up, so this holds for children anchored to the
    // parent's top left corner. The negated top offset is then the distance down.
    return {child.OffsetMin().x, -child.OffsetMax().y, child.Size()};
}

TEST(Layout, ARowGivesMinimumsThenPreferencesThenSharesTheRest) {
    TestUi ui;
    const auto row = ui.BuildOnCanvas(R"({"components": {
        "RectTransform": {"sizeDelta": [0, 50]},
        "HorizontalLayoutGroup": {"padding": [10, 10, 5, 5], "spacing": 20, "controlWidth": true,
                                  "controlHeight": true, "expandHeight": true}},
      "children": [
        {"components": {"LayoutElement": {"minSize": [20, -1], "preferredSize": [100, -1], "flexibleSize": [1, -1]}}},
        {"components": {"LayoutElement": {"ignoreLayout": true}}},
        {"components": {"LayoutElement": {"minSize": [40, -1], "preferredSize": [60, -1], "flexibleSize": [3, -1]}}}]})");

    // Padding and one gap take 40, as the ignored child gets no gap. At 50 the minimums stay and
    // overflow. At 150 there are 110 to share, 50 above the minimums, which is half of the way to
    // the preferences: 20 + 40 and 40 + 10. At 280 the spare 80 is split 1 to 3, giving 100 + 20
    // and 60 + 60.
    const struct {
        float width, first, second;
    } cases[] = {{50, 20, 40}, {150, 60, 50}, {200, 100, 60}, {280, 120, 120}};
    for (auto [width, first, second] : cases) {
        RectTransform::Of(*row)->SetLength(0, width);
        ui.Step();
        EXPECT_THAT(BoxOf(row, 0), Near(Vec4(10, 5, first, 40))) << width;
        EXPECT_THAT(BoxOf(row, 2), Near(Vec4(30 + first, 5, second, 40))) << width;
    }
    EXPECT_EQ(RectTransform::Of(row->Child(1))->AnchoredPosition(), Vec2(0));
}

TEST(Layout, AFittedColumnFollowsItsTextsAndItsChildrenWithinAFrame) {
    TestUi ui;
    const auto column = ui.BuildOnCanvas(R"({"components": {
        "RectTransform": {"sizeDelta": [80, 0]}, "ContentSizeFitter": {"verticalFit": "PreferredSize"},
        "VerticalLayoutGroup": {"spacing": 4, "controlWidth": true, "controlHeight": true}},
      "children": [{"components": {"TextLabel": {"fontSize": 20, "text": "一"}}},
                   {"components": {"TextLabel": {"fontSize": 20, "text": "二"}}}]})");
    const auto height = [&] {
        ui.Step();
        return RectTransform::Of(*column)->Size().y;
    };
    const auto first = column->Child(0).GetComponent<TextLabel>();
    // Measured while the text is a single character, so it is the height of one line and the unit
    // for the sums below.
    const float line = first->PreferredHeight();
    EXPECT_FLOAT_EQ(height(), 2 * line + 4);

    // Five characters need 100 units and the column has 80, so the label wraps to two lines and
    // pushes its sibling down.
    first->SetText("一二三四五");
    EXPECT_FLOAT_EQ(height(), 3 * line + 4);
    EXPECT_THAT(BoxOf(column, 1), Near(Vec4(0, 2 * line + 4, 20, line)));
    column->Child(1).Clone(column);
    EXPECT_FLOAT_EQ(height(), 4 * line + 8);
    first->Owner().SetActive(false);
    EXPECT_FLOAT_EQ(height(), 2 * line + 4);
    // The inactive label still counts as child 0, so child 2 is the clone.
    column->Child(2).Destroy();
    EXPECT_FLOAT_EQ(height(), line);
}

TEST(Layout, ChildrenThatKeepTheirSizeAreAlignedAfterTheirOwnFitter) {
    TestUi ui;
    const auto row = ui.BuildOnCanvas(R"({"components": {
        "RectTransform": {"sizeDelta": [200, 100]}, "HorizontalLayoutGroup": {"childAlignment": "LowerCenter"}},
      "children": [{"components": {"RectTransform": {"sizeDelta": [1, 30]}, "TextLabel": {"fontSize": 20, "text": "一二三"},
                                   "ContentSizeFitter": {"horizontalFit": "PreferredSize"}}},
                   {"components": {"RectTransform": {"sizeDelta": [40, 40]}}}]})");
    Layout::RebuildNow(*RectTransform::Of(*row));
    // The fitter widens the text from 1 to 60 first. Both children then take 100 of 200, so the
    // row starts at 50. With the old width it would start at 79.5.
    EXPECT_THAT(BoxOf(row, 0), Near(Vec4(50, 70, 60, 30)));
    EXPECT_THAT(BoxOf(row, 1), Near(Vec4(110, 60, 40, 40)));
    EXPECT_THAT(Layout::PreferredSize(*RectTransform::Of(*row)), Near(Vec2(100, 40)));
}

TEST(Layout, AGridWrapsAtItsWidthAndAlwaysHasAColumn) {
    TestUi ui;
    const auto grid = ui.Place<GridLayoutGroup>({0, 0, 110, 300});
    grid->SetCellSize({30, 20});
    grid->SetSpacing({10, 5});
    for (int cell = 0; cell < 5; ++cell) ui.AddRect("Cell", {}, grid->Owner());
    ui.Step();
    // Three cells and two gaps fill 110 exactly, so the fifth cell is second in the second row.
    EXPECT_THAT(BoxOf(grid->Owner(), 4), Near(Vec4(40, 25, 30, 20)));

    grid->GetRectTransform().SetLength(0, 5);
    ui.Step();
    // No cell fits into 5, yet one column remains, and the fifth cell lies 4 * 25 down.
    EXPECT_THAT(BoxOf(grid->Owner(), 4), Near(Vec4(0, 100, 30, 20)));
}

}  // namespace
}  // namespace engine
