/*
 * Computes where the cells of a recycling list stand, how many are needed and which row comes
 * first at a given scroll position. `CalculateInfo` has to run first, as it sets the columns and
 * visible rows that the other methods divide by or count with. They work along the scrolling axis
 * and across it, so one set of formulas serves both vertical and horizontal lists.
 */
#include "client/ui/list/RecyclingGrid.h"

#include "engine/base/Error.h"

namespace lumora {

using namespace engine;

void RecyclingGrid::CalculateInfo(Vec2 view, AdapationType adaptation) {
    using enum AdapationType;
    const int along = MainAxis();
    const int across = 1 - along;
    // Written as a negation so that a NaN length is refused too.
    if (!(Pitch()[along] > 0) || !IsFinite(Vec3(Pitch() + padding, 0))) {
        throw Error("a list cannot scroll through cells of {} x {} with their gaps", Pitch().x, Pitch().y);
    }

    // The last cell needs no gap after it, so one gap is added to the view. With a view of 300,
    // cells of 80 and a gap of 10, 310 / 90 gives 3 whole columns, or 4 rows when a partly shown
    // one counts.
    const Vec2 room = view + cellOffset;
    visibleRows = std::max(0, CeilToInt(room[along] / Pitch()[along]));
    if (adaptation == ModifyColumns || adaptation == ModifyColumnsCenter) {
        columns = Pitch()[across] > 0 ? ToInt(room[across] / Pitch()[across]) : 1;
    }
    columns = std::max(columns, 1);

    const auto columnCount = static_cast<float>(columns);
    viewOffset = {};
    if (adaptation == ModifyColumnsCenter) {
        cellOffset[across] += (view[across] / columnCount - cellSize[across]) / 2;
    } else if (adaptation == FixedColumnsCenter) {
        // Two columns of 80 with a gap of 10 in a view of 300 give (310 - 180) / 2 = 65 on either
        // side.
        viewOffset[across] = (room[across] - Pitch()[across] * columnCount) / 2;
    }
}

int RecyclingGrid::Rows() const {
    // Rounds up without a sum that could overflow: 10 items in 3 columns make 3 + 1 rows.
    return dataCount / columns + (dataCount % columns > 0 ? 1 : 0);
}

Vec2 RecyclingGrid::CellPosition(int64_t index) const {
    const int64_t row = index / columns;
    const int64_t column = index % columns;
    const Vec2 steps = horizontal ? Vec2(row, column) : Vec2(column, row);
    return viewOffset + (Pitch() * steps + padding) * Vec2(1, -1);
}

Vec2 RecyclingGrid::ContentSize(Vec2 initialSize) const {
    initialSize[MainAxis()] = LengthOfRows();
    return initialSize + padding;
}

int RecyclingGrid::FirstRowAt(Vec2 contentPosition) const {
    const int along = MainAxis();
    // Padding that is wider than a gap keeps each row in view for that much longer.
    const float delay = std::max(0.0f, padding[along] - cellOffset[along]);
    // With cells of 46, a gap of 4 and a padding of 10, row 0 leaves the view at 56, and (56 - 6)
    // / 50 gives row 1.
    return Clamp(ToInt((Forward() * contentPosition[along] - delay) / Pitch()[along]), 0, LastFirstRow());
}

Vec2 RecyclingGrid::ScrollTarget(int index, Vec2 viewport, Vec2 contentPosition) const {
    const int along = MainAxis();
    const int64_t wholeRowsInView = std::max(0, FloorToInt(viewport[along] / Pitch()[along]));
    const int64_t lastTopRow = std::max<int64_t>(0, Rows() - wholeRowsInView);
    // The last item of the last row that can stand first; later indices are clamped to it and lead
    // to the end. With 30 items in 3 columns and 4 of 10 rows in view, that is row 6 and index 20.
    const int64_t lastIndex =
        std::max<int64_t>(0, std::min<int64_t>(columns * (lastTopRow + 1), dataCount) - 1);

    const int64_t wanted = Clamp<int64_t>(index, 0, lastIndex);
    const int64_t row = wanted / columns;
    const float distance =
        wanted == lastIndex ? LengthOfRows() - viewport[along] : Pitch()[along] * static_cast<float>(row);
    contentPosition[along] = Forward() * distance;
    return contentPosition;
}

float RecyclingGrid::LengthOfRows() const {
    return Pitch()[MainAxis()] * static_cast<float>(Rows()) - cellOffset[MainAxis()];
}

}  // namespace lumora
