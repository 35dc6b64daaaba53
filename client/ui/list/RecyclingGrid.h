#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace lumora {

/// How a list chooses its columns, which are the cells across the direction of scrolling. The scripts know it
/// under this spelling.
enum class AdapationType {
    ModifyColumns,        ///< As many as fit.
    ModifyColumnsCenter,  ///< As many as fit, with the gaps widened.
    FixedColumns,
    FixedColumnsCenter,  ///< Centred in the view.
};

/// The geometry of a recycling list. Rows follow one another in the direction of scrolling, so in a
/// horizontal list a row is upright. Places are those of top left corners, in the content's units with y up.
struct RecyclingGrid {
    bool horizontal = false;
    engine::Vec2 cellSize;
    engine::Vec2 cellOffset;  ///< The gap between cells.
    engine::Vec2 padding;
    engine::Vec2 viewOffset;
    int columns = 1;
    int visibleRows = 0;  ///< A partly shown row counts.
    int dataCount = 0;

    /// Sets the visible rows, and what `adaptation` changes, for a view of that size. There is always at
    /// least one column. Throws unless a cell with its gap has a length.
    void CalculateInfo(engine::Vec2 view, AdapationType adaptation);

    int Rows() const;
    /// The cells that cover the view wherever it stands.
    int64_t CellsTotalCount() const { return columns * (visibleRows + int64_t{1}); }
    /// The last row at which those cells begin.
    int LastFirstRow() const { return std::max(0, Rows() - visibleRows - 1); }

    engine::Vec2 CellPosition(int64_t index) const;
    /// Across the direction of scrolling, the content keeps its `initialSize`.
    engine::Vec2 ContentSize(engine::Vec2 initialSize) const;
    /// The row at which the cells begin while the content stands there.
    int FirstRowAt(engine::Vec2 contentPosition) const;
    /// Where the content shows the row of `index` first, or else its own end.
    engine::Vec2 ScrollTarget(int index, engine::Vec2 viewport, engine::Vec2 contentPosition) const;

private:
    int MainAxis() const { return horizontal ? 0 : 1; }
    engine::Vec2 Pitch() const { return cellSize + cellOffset; }
    /// Which way the content moves as the list goes on.
    float Forward() const { return horizontal ? -1.0f : 1.0f; }
    float LengthOfRows() const;
};

}  // namespace lumora
