#pragma once

#include <deque>
#include <optional>

#include "client/ui/list/RecyclingGrid.h"
#include "engine/reflect/ScriptFunction.h"
#include "engine/ui/controls/ScrollArea.h"

namespace lumora {

/// Turns the scroll area of its object into a list or grid of any length, with only the cells that cover the
/// view and one more row. The scripts own the data and fill the cells; this owns the cells, their places and
/// the size of the content. A script function may start the list again, scroll it or destroy it, and one that
/// fails is logged.
class LoopScrollRectController : public engine::Component {
public:
    /// A list that needs more has been given senseless measures.
    static constexpr int MostCells = 10000;

    static void Describe(engine::TypeBuilder<LoopScrollRectController>& type);

    engine::Vec2 cellSize;
    engine::Vec2 cellOffset;  ///< The gap between cells.
    engine::Vec2 padding;
    int numberOfColumns = 1;  ///< Takes effect at the next `Init`.
    AdapationType adapationType = AdapationType::FixedColumns;
    bool isInit = false;
    /// How many cells are made in a frame; 0 makes all at once.
    int waitFrameFlag = 1;

    /// Starts the list for `count` items, at its beginning. `initItem` gets each new cell, `updateItem` a
    /// cell and the index from 0 that it now shows, and `destroyItem` each surplus cell. The scroll area is
    /// locked while cells are being made.
    void Init(engine::SceneObject& cellTemplate, int count, engine::ScriptFunction initItem,
              engine::ScriptFunction updateItem, engine::ScriptFunction destroyItem);
    /// The function is called when `Init` had to make cells and the last of them is there.
    void SetCompleteFunc(engine::ScriptFunction function) { compteteFunc = std::move(function); }
    void SetWaitFrameFlag(int value) { waitFrameFlag = value; }

    /// Scrolls as far towards the row of `index` as the content's end and the bounds for its position allow.
    /// This and `refresh` throw before the first `Init`.
    void ScrollToIndex(int index, std::optional<int> delayFrames = {}, std::optional<int> minX = {},
                       std::optional<int> minY = {}, std::optional<int> maxX = {},
                       std::optional<int> maxY = {});
    /// Has the scripts fill every shown cell again.
    void refresh();
    /// Destroys the cells and forgets the data. The scripts know it under this spelling.
    void DestoryAllItem();

protected:
    void OnCreate() override { RememberContentSize(); }
    void OnDestroy() override;

private:
    using Cell = engine::Ref<engine::SceneObject>;

    /// The gap as it was set, and as centring left it.
    struct Widening {
        engine::Vec2 configured;
        engine::Vec2 widened;
    };

    void RememberContentSize();
    void TakeScrollArea();
    void RequireInit() const;
    RecyclingGrid Grid() const;
    void CalculateInfo(int count);
    void SetContentSize() const;

    void StopCreation();
    void SetCellsPool();
    engine::Routine InstantiateItem(int count);
    Cell CloneTemplate() const;

    void MoveCellsToPool();
    void ShowPooledCells();
    void ShowCell(int64_t index, bool forward);
    int64_t NextIndex() const;
    void FollowContent();
    void InternalCellsUpdate();
    bool MoveOneRow(bool forward, int turn);

    void ScrollNow(int index, engine::Vec2 min, engine::Vec2 max);
    engine::Routine ScrollLater(int frames, int index, engine::Vec2 min, engine::Vec2 max);

    engine::ScriptFunction initItemFunc, updateItemFunc, compteteFunc, destroyItemFunc;
    Cell itemTemplate;
    engine::Ref<engine::ScrollArea> scrollRect;
    engine::Subscription scrolled;
    std::optional<engine::Vec2> scrollRectInitSize;
    engine::Vec2 contentPos;

    std::optional<Widening> widening;
    engine::Vec2 viewOffset;
    int preNumberOfColumns = 1;
    int visibleCellsRowCount = 0;
    int cellsTotalCount = 0;
    int dataCount = 0;
    int firstVisibleIndex = 0;     ///< The row at which the cells should begin.
    int preFirstVisibleIndex = 0;  ///< The row at which they do.

    std::deque<Cell> localCellsPool;
    std::deque<Cell> cellsInUse;  ///< Row by row, with those past the last item inactive.

    engine::RoutineHandle currentDelayedScrollRoutine;
    engine::RoutineHandle fillRoutine;
    bool isScrollLocked = false;

    // A script function may call back into the list. These tell the interrupted loop that it is overtaken.
    int startCount = 0;
    int showCount = 0;
    bool isMovingRows = false;
};

}  // namespace lumora
