#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a chosen
// corner. The number of columns comes from the constraint: fixed, fixed rows, or as many as fit
// the group's width. Every child takes the cell size.

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // Horizontal: fill a row, then the next one
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    AxisSizes Measure(RectTransform& self, Axis axis, float width, LayoutMeasure& measure) override;
    void Arrange(RectTransform& self, LayoutMeasure& measure) override;

    // Template fields: padding, childAlignment and the fields above.
    void ReadFields(const FieldReader& f);

private:
    // Columns and rows for `count` children in a group of `size`.
    glm::ivec2 CellCounts(int count, glm::vec2 size) const;
    int FittingCells(Axis axis, float size) const;
};

}  // namespace engine::ui
