/*
 * Shows a long list with a small set of cells: those that scroll out at one end are moved to the
 * other and filled again by the scripts. `Init` measures the grid, puts old cells into the pool
 * and, through `SetCellsPool`, destroys surplus ones or starts a routine that clones what is
 * lacking. Scrolling then leads through `FollowContent` to moving single rows or to a full
 * `refresh`. Since script functions can call back into the list, its loops compare `startCount` or
 * `showCount` with the value they began with and give up once it has changed.
 */
#include "client/ui/list/LoopScrollRectController.h"

#include "client/core/util/RoutineRunner.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

/// A longer jump does not have the scripts fill the rows that it passes, which would freeze the game.
constexpr int MostRowsWalked = 1000;
// Limit for an axis that the caller leaves open, so that the clamp in `ScrollNow` needs no special
// case.
constexpr float NoBound = 2147483648.0f;
// Compared with a squared distance, so positions less than 0.00001 apart count as the same.
constexpr float SamePlaceSquared = 1e-10f;

Vec2 Bound(std::optional<int> x, std::optional<int> y, float missing) {
    return {x ? static_cast<float>(*x) : missing, y ? static_cast<float>(*y) : missing};
}

}  // namespace

void LoopScrollRectController::Describe(TypeBuilder<LoopScrollRectController>& type) {
    using Self = LoopScrollRectController;
    type.Field("cellSize", &Self::cellSize, Stored | Scripted)
        .Field("cellOffset", &Self::cellOffset, Stored | Scripted)
        .Field("padding", &Self::padding, Stored | Scripted)
        .Field("numberOfColumns", &Self::numberOfColumns, Stored | Scripted)
        .Field("adapationType", &Self::adapationType, Stored | Scripted)
        .Field("isInit", &Self::isInit, Scripted)
        .Field("waitFrameFlag", &Self::waitFrameFlag, Stored | Scripted)
        .Method("Init", &Self::Init)
        .Method("SetCompleteFunc", &Self::SetCompleteFunc)
        .Method("SetWaitFrameFlag", &Self::SetWaitFrameFlag)
        .Method("ScrollToIndex", &Self::ScrollToIndex)
        .Method("refresh", &Self::refresh)
        .Method("DestoryAllItem", &Self::DestoryAllItem);
}

void LoopScrollRectController::Init(SceneObject& cellTemplate, int count, ScriptFunction initItem,
                                    ScriptFunction updateItem, ScriptFunction destroyItem) {
    RectTransform::Require(cellTemplate);
    if (Owner().IsWithin(cellTemplate))
        throw Error("the cell template of {} holds the list itself", Owner().Name());
    // Later calls keep the subscription and the starting position that the first one took.
    if (!scrollRect) TakeScrollArea();
    // Throws before it stores anything, and nothing of a running list has been stopped yet, so a
    // refused `Init` leaves that list as it was.
    CalculateInfo(count);

    // A delayed scroll that was meant for the old data must not move the new list.
    RoutineRunner::Stop(currentDelayedScrollRoutine);
    StopCreation();
    firstVisibleIndex = preFirstVisibleIndex = 0;
    itemTemplate = cellTemplate;
    initItemFunc = std::move(initItem);
    updateItemFunc = std::move(updateItem);
    destroyItemFunc = std::move(destroyItem);

    // Before the cells, so that the scripts' functions find a list that they can scroll.
    scrollRect->StopMovement();
    scrollRect->content->SetAnchoredPosition(contentPos);
    SetContentSize();
    isInit = true;
    // Cells of an earlier `Init` are used again; `initItem` runs only for those cloned from here
    // on.
    MoveCellsToPool();
    SetCellsPool();
}

void LoopScrollRectController::ScrollToIndex(int index, std::optional<int> delayFrames,
                                             std::optional<int> minX, std::optional<int> minY,
                                             std::optional<int> maxX, std::optional<int> maxY) {
    RequireInit();
    RoutineRunner::Stop(currentDelayedScrollRoutine);
    const Vec2 min = Bound(minX, minY, -NoBound);
    const Vec2 max = Bound(maxX, maxY, NoBound);
    // An empty `delayFrames` compares as less than 0, so it scrolls at once, as 0 and negative
    // numbers do.
    if (delayFrames > 0) {
        currentDelayedScrollRoutine = RoutineRunner::Start(ScrollLater(*delayFrames, index, min, max));
    } else {
        ScrollNow(index, min, max);
    }
}

void LoopScrollRectController::refresh() {
    RequireInit();
    SetContentSize();
    // Both rows must agree before the cells are shown, because `NextIndex` counts from
    // `preFirstVisibleIndex`.
    preFirstVisibleIndex = firstVisibleIndex = std::min(firstVisibleIndex, Grid().LastFirstRow());
    MoveCellsToPool();
    ShowPooledCells();
}

void LoopScrollRectController::DestoryAllItem() {
    if (!isInit || !scrollRect) return;
    scrollRect->StopMovement();
    StopCreation();
    // With both counts at 0, `SetCellsPool` needs no cells and destroys all that are in the pool.
    cellsTotalCount = dataCount = 0;
    initItemFunc = updateItemFunc = nullptr;
    MoveCellsToPool();
    const int start = startCount;
    SetCellsPool();
    // The function had to outlast the destruction above. If one of its calls started the list
    // again, it now belongs to that new start and must stay.
    if (start == startCount) destroyItemFunc.Reset();
}

void LoopScrollRectController::OnDestroy() {
    RoutineRunner::Stop(currentDelayedScrollRoutine);
    StopCreation();
    scrolled.Reset();
    initItemFunc = updateItemFunc = compteteFunc = destroyItemFunc = nullptr;
}

void LoopScrollRectController::RememberContentSize() {
    const Ref<ScrollArea> area = Owner().GetComponent<ScrollArea>();
    // Only the first size is kept, since `SetContentSize` overwrites it. With a width of 300 and a
    // padding of 10 the content becomes 310 wide; reading that back would make it 320 the next
    // time.
    if (!scrollRectInitSize && area && area->content) scrollRectInitSize = area->content->SizeDelta();
}

void LoopScrollRectController::TakeScrollArea() {
    const Ref<ScrollArea> area = Owner().GetComponent<ScrollArea>();
    if (!area || !area->content) throw Error("the list {} needs a scroll area with content", Owner().Name());
    RememberContentSize();
    scrollRect = area;
    contentPos = area->content->AnchoredPosition();
    scrolled = area->onValueChanged.Subscribe([self = Ref(this)](Vec2) {
        // When every item has a cell of its own, there is nothing to recycle.
        if (self && self->cellsTotalCount < self->dataCount) self->FollowContent();
    });
}

void LoopScrollRectController::RequireInit() const {
    if (!scrollRect) throw Error("the list {} has not been through Init", Owner().Name());
}

// Takes the column count of the last `Init`, not `numberOfColumns`, which scripts may change while
// the cells still stand in rows of the old length.
RecyclingGrid LoopScrollRectController::Grid() const {
    return {.horizontal = scrollRect->horizontal,
            .cellSize = cellSize,
            .cellOffset = cellOffset,
            .padding = padding,
            .viewOffset = viewOffset,
            .columns = preNumberOfColumns,
            .visibleRows = visibleCellsRowCount,
            .dataCount = dataCount};
}

void LoopScrollRectController::CalculateInfo(int count) {
    RecyclingGrid grid = Grid();
    grid.columns = numberOfColumns;
    grid.dataCount = std::max(count, 0);
    // Centring must start from the gap as configured. With a view of 300, cells of 80 and a gap of
    // 10, it widens the gap to 20; starting from 20 the next `Init` would make it 30. A gap that
    // differs from the widened one has been set anew and is taken as it is.
    if (widening && widening->widened == cellOffset) grid.cellOffset = widening->configured;
    const Vec2 configuredOffset = grid.cellOffset;
    grid.CalculateInfo(scrollRect->GetRectTransform().Size(), adapationType);
    const auto needed = static_cast<int>(std::min<int64_t>(grid.dataCount, grid.CellsTotalCount()));
    if (needed > MostCells)
        throw Error("the list {} would need {} cells to fill its view", Owner().Name(), needed);

    widening = {configuredOffset, grid.cellOffset};
    cellOffset = grid.cellOffset;
    viewOffset = grid.viewOffset;
    preNumberOfColumns = numberOfColumns = grid.columns;
    visibleCellsRowCount = grid.visibleRows;
    cellsTotalCount = ToInt(static_cast<double>(grid.CellsTotalCount()));
    dataCount = grid.dataCount;
}

void LoopScrollRectController::SetContentSize() const {
    scrollRect->content->SetSizeDelta(Grid().ContentSize(*scrollRectInitSize));
}

void LoopScrollRectController::StopCreation() {
    // Makes a creation or destruction loop that is waiting for a script function see that it is
    // overtaken, even where stopping the routine does not reach it.
    ++startCount;
    RoutineRunner::Stop(fillRoutine);
    // Unlocks only what this list has locked, so a scroll area disabled elsewhere stays disabled.
    if (std::exchange(isScrollLocked, false) && scrollRect) scrollRect->SetEnabled(true);
}

void LoopScrollRectController::SetCellsPool() {
    const int start = startCount;
    const int need = std::min(dataCount, cellsTotalCount);
    const auto have = [&] { return static_cast<int>(localCellsPool.size() + cellsInUse.size()); };
    // Null entries would count as cells in `have` and leave the list short.
    std::erase(localCellsPool, nullptr);

    std::vector<Cell> surplus;
    // Surplus cells leave the pool before any script function runs, so a nested `Init` cannot use
    // them. The loop below therefore finishes even when overtaken, as nothing else would destroy
    // them.
    for (; have() > need && !localCellsPool.empty(); localCellsPool.pop_back())
        surplus.push_back(localCellsPool.back());
    for (const Cell& cell : surplus) {
        Guarded([&] { destroyItemFunc(cell); });
        DestroyIfAlive(cell);
    }

    if (start == startCount) ShowPooledCells();
    // Showing the cells runs `updateItem`, which may have started the list again, so the count is
    // compared once more.
    if (start != startCount || have() >= need) return;
    isScrollLocked = true;
    scrollRect->SetEnabled(false);
    const RoutineHandle creation = RoutineRunner::Start(InstantiateItem(need - have()));
    // Script functions that run before `Start` returns may have begun a newer creation, whose
    // handle must not be overwritten.
    if (start == startCount) fillRoutine = creation;
}

Routine LoopScrollRectController::InstantiateItem(int count) {
    const Ref self(this);
    const int start = startCount;
    const auto isOvertaken = [&] { return !self || start != startCount; };
    for (int made = 1; made <= count && itemTemplate; ++made) {
        const Cell cell = CloneTemplate();
        // In the pool before `initItem` runs, so that a nested `Init` or `DestoryAllItem` finds
        // the cell and counts it.
        localCellsPool.push_back(cell);
        Guarded([&] { initItemFunc(cell); });
        if (!isOvertaken()) ShowCell(NextIndex(), true);
        // With a `waitFrameFlag` of 5 this waits after cells 5, 10 and so on. The test for 0 also
        // keeps the remainder from dividing by zero.
        if (!isOvertaken() && waitFrameFlag != 0 && made % waitFrameFlag == 0) co_await NextFrame();
        if (isOvertaken()) co_return;
    }
    // Unlocked before the script is told, so that its function finds a list that can scroll.
    isScrollLocked = false;
    scrollRect->SetEnabled(true);
    compteteFunc();
}

LoopScrollRectController::Cell LoopScrollRectController::CloneTemplate() const {
    return itemTemplate->Clone(scrollRect->content->Owner(), [](SceneObject& cell) {
        // `CellPosition` gives top left corners with y up, so anchors and pivot must both lie at
        // the top left.
        const Vec2 topLeft(0, 1);
        RectTransform& place = RectTransform::Require(cell);
        place.SetAnchors(topLeft, topLeft);
        place.SetPivot(topLeft);
    });
}

void LoopScrollRectController::MoveCellsToPool() {
    // Ends any loop that is still showing cells. Such a loop returns without clearing
    // `isMovingRows`, hence the next line.
    ++showCount;
    isMovingRows = false;
    while (!cellsInUse.empty()) {
        const Cell cell = localCellsPool.emplace_back(cellsInUse.front());
        cellsInUse.pop_front();
        if (cell) cell->SetActive(false);
    }
}

void LoopScrollRectController::ShowPooledCells() {
    // When `updateItem` calls `refresh`, the nested call shows the cells, and this loop must not
    // go on with its own.
    const int turn = showCount;
    while (!localCellsPool.empty() && turn == showCount) ShowCell(NextIndex(), true);
}

void LoopScrollRectController::ShowCell(int64_t index, bool forward) {
    if (localCellsPool.empty()) return;
    const Cell cell = localCellsPool.front();
    localCellsPool.pop_front();
    // Counted as in use before the script runs, so that `NextIndex` is right if it calls back. A
    // null cell takes its place too, which keeps the rows whole.
    cellsInUse.insert(forward ? cellsInUse.end() : cellsInUse.begin(), cell);
    if (!cell || !scrollRect) return;

    RectTransform::Require(*cell).SetAnchoredPosition(Grid().CellPosition(index));
    // With 10 items in 3 columns, the last row shows item 9 and keeps the cells for 10 and 11
    // inactive and unfilled.
    cell->SetActive(index < dataCount);
    if (index < dataCount) Guarded([&] { updateItemFunc(cell, static_cast<int>(index)); });
}

int64_t LoopScrollRectController::NextIndex() const {
    // Beginning at row 2 with 3 columns and 12 cells in use, the next index is 2 * 3 + 12 = 18.
    return int64_t{preFirstVisibleIndex} * preNumberOfColumns + std::ssize(cellsInUse);
}

void LoopScrollRectController::FollowContent() {
    firstVisibleIndex = Grid().FirstRowAt(scrollRect->content->AnchoredPosition());
    InternalCellsUpdate();
}

void LoopScrollRectController::InternalCellsUpdate() {
    const int distance = firstVisibleIndex - preFirstVisibleIndex;
    if (distance == 0) return;
    // Rows can be moved singly only when the full set is in use. During creation, or when a script
    // scrolls from within the walk below, all cells are laid out anew instead.
    const bool hasWholeRows = !isMovingRows && std::ssize(cellsInUse) == cellsTotalCount;
    if (!hasWholeRows || std::abs(distance) > MostRowsWalked) return refresh();

    isMovingRows = true;
    const int turn = showCount;
    while (preFirstVisibleIndex != firstVisibleIndex) {
        if (!MoveOneRow(preFirstVisibleIndex < firstVisibleIndex, turn)) return;
    }
    isMovingRows = false;
}

/// False when a script function has had the cells shown anew meanwhile.
bool LoopScrollRectController::MoveOneRow(bool forward, int turn) {
    // Worked out before `preFirstVisibleIndex` changes, since `NextIndex` depends on it. From row
    // 2 with 3 columns and 12 cells, going forward fills 18 to 20 and going back fills 3 to 5.
    const int64_t rowStart = forward ? NextIndex() : (preFirstVisibleIndex - int64_t{1}) * preNumberOfColumns;
    preFirstVisibleIndex += forward ? 1 : -1;
    for (int column = 0; column < preNumberOfColumns && turn == showCount; ++column) {
        const auto leaving = forward ? cellsInUse.begin() : cellsInUse.end() - 1;
        localCellsPool.push_back(*leaving);
        cellsInUse.erase(leaving);
        // Going back, each cell is put in front of the one before, so a row stands in `cellsInUse`
        // in reverse. Only whole rows leave, so that order does not matter.
        ShowCell(rowStart + column, forward);
    }
    return turn == showCount;
}

void LoopScrollRectController::ScrollNow(int index, Vec2 min, Vec2 max) {
    RectTransform& content = *scrollRect->content;
    Vec2 target = Grid().ScrollTarget(index, scrollRect->View().Size(), content.AnchoredPosition());
    for (int axis : {0, 1}) target[axis] = Clamp(target[axis], min[axis], max[axis]);
    const Vec2 step = target - content.AnchoredPosition();
    if (glm::dot(step, step) < SamePlaceSquared) return;
    content.SetAnchoredPosition(target);
    // Called directly, so the rows match the new position on return without relying on the scroll
    // event.
    FollowContent();
}

Routine LoopScrollRectController::ScrollLater(int frames, int index, Vec2 min, Vec2 max) {
    const Ref self(this);
    // The list may be destroyed during any of the frames, so it is checked before its members are
    // used again.
    for (int waited = 0; waited < frames && self; ++waited) co_await NextFrame();
    if (self) ScrollNow(index, min, max);
}

}  // namespace lumora
