/*
 * Arranges children in equal cells, filling each row before the next. Both the wish and the
 * placing start from UsedCells, so they agree on the number of columns and rows.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    using Self = GridLayoutGroup;
    type.Base<LayoutGroup>()
        .Property("cellSize", &Self::CellSize, &Self::SetCellSize, Stored | Scripted)
        .Property("spacing", &Self::Spacing, &Self::SetSpacing, Stored | Scripted)
        .Property("columns", &Self::Columns, &Self::SetColumns, Stored | Scripted);
}

// Seven children at three across give (7 + 2) / 3 = 3 rows. Without children it returns early, as
// `across` would be a zero divisor. The rows can depend on the width, which must therefore be
// settled first.
glm::ivec2 GridLayoutGroup::UsedCells() const {
    const int count = static_cast<int>(Children().size());
    if (count == 0) return {};
    const int across =
        std::min(count, columns > 0 ? columns : CellsThatFit(Room(0).size, cellSize.x, spacing.x));
    return {across, (count + across - 1) / across};
}

SizeWish GridLayoutGroup::WishOfChildren(int axis) {
    const float length = LengthOfCells(UsedCells()[axis], cellSize[axis], spacing[axis]);
    // A free column count can wrap down to a single column, so one cell is then the least width.
    const bool canWrap = axis == 0 && columns <= 0;
    return {canWrap ? std::min(length, cellSize.x) : length, length, NoWish};
}

void GridLayoutGroup::ArrangeChildren(int axis) {
    const glm::ivec2 cells = UsedCells();
    const float length = LengthOfCells(cells[axis], cellSize[axis], spacing[axis]);
    const float start =
        FitAcross({length, length, 0}, Room(axis), LeadingShare(ChildAlignment())[axis]).start;
    for (int index = 0; const Ref<RectTransform>& child : Children()) {
        // With three columns, child 5 goes to column 2 of row 1.
        const int cell = axis == 0 ? index % cells.x : index / cells.x;
        Place(*child, axis,
              {start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]});
        ++index;
    }
}

}  // namespace engine
