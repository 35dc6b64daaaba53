#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Puts the children in cells of one size, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { ChangeLayout(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { ChangeLayout(spacing, value); }
    /// 0 or less: as many as fit the width.
    int Columns() const { return columns; }
    void SetColumns(int value) { ChangeLayout(columns, value); }

    void ArrangeChildren(int axis) override;

protected:
    SizeWish WishOfChildren(int axis) override;

private:
    /// The columns and rows that hold children.
    glm::ivec2 UsedCells() const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;
};

}  // namespace engine
