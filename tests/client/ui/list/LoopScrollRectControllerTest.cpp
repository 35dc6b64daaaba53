/*
 * Checks a scrolling list that serves many items with a few cells, moving those that leave the
 * view to the other end. `MakeList` builds the scroll area, the content and the controller, and
 * gives the script callbacks that record which index a cell shows. A test then starts the list,
 * scrolls it by drag or by index, and uses `ShownIndices` to compare the recorded indices with
 * where the cells stand. Some steps need frames to pass, as cells may be made one to a frame and a
 * scroll may be delayed.
 */
#include "client/ui/list/LoopScrollRectController.h"

#include <gmock/gmock.h>

#include "client/ui/Types.h"
#include "engine/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;

/// A vertical list of cells 30 x 100 with no gaps, in a view of `viewSize` at the bottom left of the screen.
/// The script knows it as `list`; `Start(count)` starts it, and each cell's index is in `shown` by name.
class LoopScrollRectControllerTest : public testing::Test {
protected:
    // Must run before the other helpers, which use the area, script and list made here. With no
    // inertia, the content stays where a drag leaves it.
    void MakeList(Vec2 viewSize) {
        RegisterClientUiTypes();
        area = ui.Place<ScrollArea>({0, 0, viewSize.x, viewSize.y});
        area->horizontal = false;
        area->inertia = false;
        area->Owner().AddComponent<Image>();
        content = ui.Place<RectTransform>({0, 0, viewSize.x, viewSize.y}, area->Owner());
        // Anchor and pivot are both at the top left, so the content's anchored y is the distance
        // scrolled: 0 at the top, 100 one row further.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({});
        area->content = content;
        list = area->Owner().AddComponent<LoopScrollRectController>([](LoopScrollRectController& made) {
            made.cellSize = {30, 100};
            // With 0, `Start` makes its cells before it returns, so tests can read them without
            // stepping a frame.
            made.waitFrameFlag = 0;
        });

        script.emplace();
        script->Set("list", list);
        script->Set("template", ui.AddRect("Cell", {500, 500, 30, 100}));
        // Cells are named in the order in which they are made, so a name tells whether a cell was
        // reused or newly made. The template stands at (500, 500), outside the view.
        script->Run(R"(
            shown, made, destroyed, completed = {}, 0, {}, 0
            function Start(count)
                list:Init(template, count, function(cell) made = made + 1; cell.name = "cell" .. made end,
                          function(cell, index) shown[cell.name] = index end,
                          function(cell) destroyed[#destroyed + 1] = cell.name end)
            end
            list:SetCompleteFunc(function() completed = completed + 1 end)
        )");
    }

    /// The indices that the active cells show, after checking that each stands where its index belongs.
    std::vector<int> ShownIndices() {
        std::vector<int> indices;
        for (SceneObject* cell : content->Owner().Children()) {
            if (!cell->IsActiveSelf()) continue;
            const int index = script->Evaluate<int>("shown['" + cell->Name() + "']");
            const int columns = list->numberOfColumns;
            // The row comes from integer division: index 7 in three columns is column 1 of row 2,
            // at (30, -200). Gaps are left out, so this holds for lists whose `cellOffset` is
            // zero.
            const Vec2 place(30.0f * static_cast<float>(index % columns), -100.0f * (index / columns));
            EXPECT_EQ(RectTransform::Require(*cell).AnchoredPosition(), place) << cell->Name();
            indices.push_back(index);
        }
        // Reused cells are not in index order among the children. An index shown by two cells
        // would remain twice in the result.
        std::ranges::sort(indices);
        return indices;
    }

    int CellCount() const { return static_cast<int>(content->Owner().Children().size()); }
    int Made() { return script->Evaluate<int>("made"); }

    LogCapture log;
    TestUi ui;
    std::optional<TestScript> script;
    Ref<ScrollArea> area;
    Ref<RectTransform> content;
    Ref<LoopScrollRectController> list;
};

TEST_F(LoopScrollRectControllerTest, AThousandItemsNeedTheCellsOfTheViewAndOneRowMore) {
    MakeList({30, 450});
    script->Run("Start(1000)");
    // 450 / 100 rounds up to 5 rows, and one more makes 6.
    EXPECT_EQ(CellCount(), 6) << "4.5 rows in view";
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(script->Evaluate<int>("completed"), 1);
    EXPECT_EQ(content->SizeDelta().y, 100'000);

    const Ref<SceneObject> top = content->Owner().Children().front();
    ui.Drag({15, 200}, {0, 160}, 8);
    const float scrolled = content->AnchoredPosition().y;
    // The bounds allow for the start of the drag taking some of the 160. Anywhere from 100 to
    // below 200, row 0 is out of view and row 1 is the first one needed.
    ASSERT_GE(scrolled, 100) << "the finger moved the content up by a row";
    ASSERT_LT(scrolled, 200);
    EXPECT_THAT(ShownIndices(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(script->Evaluate<int>("shown." + top->Name()), 6) << "the top cell went to the bottom";
    EXPECT_EQ(CellCount(), 6);
    EXPECT_EQ(Made(), 6);
}

TEST_F(LoopScrollRectControllerTest, AShortListMakesOneCellForEachItemAndDestroysWhatASecondStartLeavesOver) {
    MakeList({30, 450});
    script->Run("list:SetWaitFrameFlag(1); Start(3)");
    EXPECT_EQ(CellCount(), 1) << "a cell in each frame";
    EXPECT_FALSE(area->IsEnabled()) << "locked while cells are made";
    ui.StepFrames(3);
    EXPECT_EQ(CellCount(), 3);
    EXPECT_TRUE(area->IsEnabled());
    EXPECT_EQ(script->Evaluate<int>("completed"), 1);

    content->SetAnchoredPosition({0, 40});
    // `shown` is emptied so that the indices read below must have been reported by the second
    // start and not be left from the first.
    script->Run("shown = {}; Start(2)");
    ui.Step();
    EXPECT_EQ(CellCount(), 2);
    EXPECT_EQ(script->Evaluate<std::string>("table.concat(destroyed, ' ')"), "cell3");
    EXPECT_EQ(content->AnchoredPosition(), Vec2()) << "back at its first place";
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1));
}

TEST_F(LoopScrollRectControllerTest, AViewNarrowerThanACellStillHasAColumn) {
    MakeList({10, 150});
    script->Run("list.adapationType = 0; Start(10)");
    // 10 / 30 gives no whole column, so one is the least allowed. For the rows, 1.5 round up to 2,
    // and one more makes the three cells below.
    EXPECT_EQ(list->numberOfColumns, 1);
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2));
    script->Run("list:ScrollToIndex(5)");
    EXPECT_THAT(ShownIndices(), ElementsAre(5, 6, 7));
}

TEST_F(LoopScrollRectControllerTest, CentredColumnsKeepTheirGapsOverASecondStart) {
    MakeList({100, 150});
    list->cellOffset = {2, 0};
    script->Run("list.adapationType = 1; Start(10)");
    EXPECT_EQ(list->numberOfColumns, 3);
    const float widened = list->cellOffset.x;
    // Three columns share 100, so each has 33.33 for a cell of 30. Half of the spare 3.33 is added
    // to the gap of 2, giving about 3.67.
    EXPECT_FLOAT_EQ(widened, 2 + (100.0f / 3 - 30) / 2);
    script->Run("Start(20)");
    // Widening the already widened gap would give about 5.33 here.
    EXPECT_FLOAT_EQ(list->cellOffset.x, widened) << "the gap as set is widened once";
    script->Run("list.cellOffset = Engine.Vec2.New(4, 0); Start(20)");
    EXPECT_FLOAT_EQ(list->cellOffset.x, 4 + (100.0f / 3 - 30) / 2)
        << "a gap that the script sets counts anew";
}

TEST_F(LoopScrollRectControllerTest, EveryIndexInViewHasItsCellAfterARefreshOnAPartialLastRow) {
    MakeList({90, 150});
    list->numberOfColumns = 3;
    script->Run("Start(10)");
    EXPECT_EQ(CellCount(), 9);
    script->Run("list:ScrollToIndex(9)");
    // Ten items make four rows, 400 high. Row 3 would need 300, but the end is reached at 400 -
    // 150 = 250.
    EXPECT_EQ(content->AnchoredPosition().y, 250) << "the end of the content";
    // Rows 1 to 3 are held, and the last has one item, so seven of the nine cells are active. The
    // spare two must come back when the list returns to the top.
    EXPECT_THAT(ShownIndices(), ElementsAre(3, 4, 5, 6, 7, 8, 9));

    script->Run("list:refresh(); list:ScrollToIndex(0)");
    EXPECT_THAT(ShownIndices(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    script->Run("list:ScrollToIndex(9); list:refresh(); list:ScrollToIndex(4, 0)");
    EXPECT_EQ(content->AnchoredPosition().y, 100);
    EXPECT_THAT(ShownIndices(), ElementsAre(3, 4, 5, 6, 7, 8, 9));
}

TEST_F(LoopScrollRectControllerTest, AScrollToAnIndexKeepsWithinItsBoundsAndMayWait) {
    MakeList({30, 450});
    script->Run("Start(1000); list:ScrollToIndex(5000)");
    EXPECT_EQ(content->AnchoredPosition().y, 100'000 - 450);
    // Index 10 stands at 1000, and the last argument limits the scroll to 600.
    script->Run("list:ScrollToIndex(10, nil, nil, nil, nil, 600)");
    EXPECT_EQ(content->AnchoredPosition().y, 600);
    EXPECT_THAT(ShownIndices(), ElementsAre(6, 7, 8, 9, 10, 11));

    // The second argument delays the scroll by frames: the place is unchanged after one step and
    // reached by the third.
    script->Run("list:ScrollToIndex(20, 2)");
    ui.Step();
    EXPECT_EQ(content->AnchoredPosition().y, 600);
    ui.StepFrames(2);
    EXPECT_EQ(content->AnchoredPosition().y, 2000);

    // The script hears of each of the six cells, and the count of children is read after a step.
    script->Run("list:DestoryAllItem()");
    ui.Step();
    EXPECT_EQ(CellCount(), 0);
    EXPECT_EQ(script->Evaluate<int>("#destroyed"), 6);
}

}  // namespace
}  // namespace lumora
