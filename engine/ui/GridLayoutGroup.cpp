/*
 * Measures and places children in a uniform grid. Measure and Arrange both derive their column and
 * row counts from the same helpers, FittingCells and CellCounts, so the space asked for and the
 * cells filled follow the same rules. Arrange then shrinks the grid to the cells really occupied,
 * aligns that block inside the padding and converts each child's index to a column and row.
 * Nothing is kept between calls beyond the authored fields.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Integer division rounded up: 7 children in lines of 3 need 3 lines. Zero children give 0, which
// is why callers raise the result to at least 1.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

// A line of n cells has n - 1 gaps, so adding one spacing to the inner size lets it be divided by
// whole steps. With cells of 100, spacing 10, no padding and size 320, 330 / 110 gives 3.
int GridLayoutGroup::FittingCells(Axis axis, float size) const {
    const int a = AxisIndex(axis);
    const float step = cellSize[a] + spacing[a];
    // Negative spacing can cancel the cell size; dividing by such a step would be meaningless, so
    // one cell is assumed.
    if (step <= 0.0f)
        return 1;
    // The small allowance keeps an exact fit from losing a cell to rounding.
    const float inner = size - padding.Sum(axis) + spacing[a] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / step)));
}

// Both counts are at least 1 whatever the input, so the divisions and modulo in Arrange have a
// non-zero divisor. Under a fixed constraint `size` is not read: 7 children with 3 fixed columns
// give {3, 3}.
glm::ivec2 GridLayoutGroup::CellCounts(int count, glm::vec2 size) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return {fixed, std::max(1, CeilDiv(count, fixed))};
        case GridConstraint::FixedRowCount:
            return {std::max(1, CeilDiv(count, fixed)), fixed};
        case GridConstraint::Flexible:
            break;
    }
    // The axis being filled is the one fitted to the group's size; the other grows with the number
    // of children and may overflow.
    if (startAxis == Axis::Horizontal) {
        const int columns = FittingCells(Axis::Horizontal, size.x);
        return {columns, std::max(1, CeilDiv(count, columns))};
    }
    const int rows = FittingCells(Axis::Vertical, size.y);
    return {std::max(1, CeilDiv(count, rows)), rows};
}

AxisSizes GridLayoutGroup::Measure(RectTransform& self, Axis axis, float width, LayoutMeasure&) {
    const int count = static_cast<int>(ArrangedChildren(self).size());
    const int a = AxisIndex(axis);
    int minCells = 1;
    int preferredCells = 1;
    if (axis == Axis::Horizontal) {
        // The minimum stays at one column while 7 children prefer ceil(2.65) = 3.
        if (constraint == GridConstraint::Flexible) {
            // With nothing fixed, a square-ish grid is what the group would like.
            preferredCells = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
        } else {
            // The zero size is harmless here because a fixed constraint ignores it.
            minCells = preferredCells = CellCounts(count, {0.0f, 0.0f}).x;
        }
    } else {
        // The height depends on the width, so `width` has to be the group's resolved width by the
        // time the vertical axis is measured. Flexible rows are counted from the columns that fit
        // it, whichever start axis is set.
        const int rows = constraint == GridConstraint::Flexible
                             ? std::max(1, CeilDiv(count, FittingCells(Axis::Horizontal, width)))
                             : CellCounts(count, {width, 0.0f}).y;
        minCells = preferredCells = rows;
    }
    // Three cells of 100 with spacing 10 and no padding take 300 + 20 = 320.
    const auto extent = [&](int cells) {
        return padding.Sum(axis) + cellSize[a] * static_cast<float>(cells) +
               spacing[a] * static_cast<float>(std::max(0, cells - 1));
    };
    return {extent(minCells), extent(preferredCells), 0.0f};
}

void GridLayoutGroup::Arrange(RectTransform& self, LayoutMeasure&) {
    const std::vector<RectTransform*> children = ArrangedChildren(self);
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    const UiRect& rect = self.rect();
    const glm::ivec2 cells = CellCounts(count, rect.size);
    const int perLine = startAxis == Axis::Horizontal ? cells.x : cells.y;
    // Fewer children than cells must not widen the aligned block: 2 children where 5 columns fit
    // use {2, 1}, so centring centres those two rather than five columns. The count is non-zero
    // here, so both parts are at least 1 and `used - 1` below cannot go negative.
    const glm::ivec2 used =
        startAxis == Axis::Horizontal
            ? glm::ivec2(std::min(cells.x, count), std::min(cells.y, CeilDiv(count, perLine)))
            : glm::ivec2(std::min(cells.x, CeilDiv(count, perLine)), std::min(cells.y, count));
    const glm::vec2 required = cellSize * glm::vec2(used) + spacing * glm::vec2(used - 1);
    const glm::vec2 align = AlignmentFraction(childAlignment);
    // The leftover space is shared out by the alignment fraction: width 400 with 320 required and
    // no padding starts at 40 for a fraction of 0.5. When the cells need more than there is, the
    // leftover is negative and the block spills over according to the same fraction.
    const glm::vec2 start{
        padding.left + (rect.size.x - padding.Sum(Axis::Horizontal) - required.x) * align.x,
        padding.top + (rect.size.y - padding.Sum(Axis::Vertical) - required.y) * align.y};
    const bool fromRight =
        startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom =
        startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 5 lands in column 2, row 1 when filling rows, and in column 1,
        // row 2 when filling columns.
        int column = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirroring within the used cells puts an incomplete last line against the starting
        // corner: of 5 children in 3 columns from the right, the last two take columns 2 and 1.
        if (fromRight)
            column = used.x - 1 - column;
        if (fromBottom)
            row = used.y - 1 - row;
        RectTransform& child = *children[static_cast<size_t>(i)];
        child.PlaceInParent(Axis::Horizontal, rect,
                            start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                            cellSize.x);
        child.PlaceInParent(Axis::Vertical, rect,
                            start.y + (cellSize.y + spacing.y) * static_cast<float>(row),
                            cellSize.y);
    }
}

void GridLayoutGroup::ReadFields(const FieldReader& f) {
    ReadGroupFields(f);
    cellSize = f.Vec2("cellSize", cellSize);
    spacing = f.Vec2("spacing", spacing);
    startCorner = ReadEnum<GridCorner>(f, "startCorner",
                                       {{"UpperLeft", GridCorner::UpperLeft},
                                        {"UpperRight", GridCorner::UpperRight},
                                        {"LowerLeft", GridCorner::LowerLeft},
                                        {"LowerRight", GridCorner::LowerRight}},
                                       startCorner);
    startAxis =
        ReadEnum<Axis>(f, "startAxis",
                       {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}}, startAxis);
    constraint = ReadEnum<GridConstraint>(f, "constraint",
                                          {{"Flexible", GridConstraint::Flexible},
                                           {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                           {"FixedRowCount", GridConstraint::FixedRowCount}},
                                          constraint);
    // Stored as authored, even zero or negative; CellCounts raises it to at least 1 when it is
    // used.
    constraintCount = f.Int("constraintCount", constraintCount);
}

namespace {
const ComponentRegistration<GridLayoutGroup> registration(
    "GridLayoutGroup", [](GridLayoutGroup& g, const FieldReader& f) { g.ReadFields(f); });
}  // namespace

}  // namespace engine::ui
