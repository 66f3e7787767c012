/*
 * Rows and a grid are filled with children, laid out by one ui.Refresh(), and compared with sums
 * worked out by hand from padding, spacing and cell sizes. For rows, MakeRow leaves the row, its
 * group and its children in the fixture, and Widths and Left read the outcome from there.
 * Positions are taken relative to the parent's top-left corner, so the parent's place on the
 * screen does not matter. A changed setting shows only after another Refresh.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace {

using engine::ui::LayoutElement;
using engine::ui::RectTransform;

class LayoutGroupTest : public ui_testing::UiFixture {
protected:
    // A row of three children with the given minimum, preferred and flexible widths.
    void MakeRow(float width, const std::vector<glm::vec3>& widths) {
        row = &Element("Row", nullptr, {width, 100});
        group = &row->gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        group->childControlWidth = true;
        group->childControlHeight = true;
        group->childForceExpandWidth = false;
        group->spacing = 10;
        group->padding = {20, 20, 5, 5};
        // MakeRow may run several times in a test, and the pointers kept from an earlier row must
        // not be mixed with the new ones.
        children.clear();
        for (const glm::vec3& w : widths) {
            RectTransform& child = Element("Cell", &row->transform());
            auto& e = child.gameObject().AddComponent<LayoutElement>();
            e.minWidth = w.x;
            e.preferredWidth = w.y;
            e.flexibleWidth = w.z;
            children.push_back(&child);
        }
    }
    // In the order the children were made, whatever order they are shown in.
    std::vector<float> Widths() const {
        std::vector<float> out;
        for (const RectTransform* c : children) out.push_back(c->size().x);
        return out;
    }
    // Distance from the row's left edge to the child's, with the padding included.
    float Left(size_t i) const {
        return children[i]->ScreenCorners()[0].x - row->ScreenCorners()[0].x;
    }

    // Plain pointers into the scene, which owns the objects. They are good until the row is
    // destroyed and are then replaced by the next MakeRow.
    RectTransform* row = nullptr;
    engine::ui::HorizontalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, RowsGivePreferredSizesThenShrinkEvenlyOrShareTheSurplusByWeight) {
    struct Case {
        float width;
        std::vector<float> expected;
        const char* what;
    };
    // The minimums add up to 200 and the preferred widths to 400. A row of 360 has 300 inside,
    // which is (300 - 200) / (400 - 200) = half of the way between, so the first cell gets 50 + 25
    // and the second 50 + 75.
    const std::vector<glm::vec3> cells{{50, 100, 0}, {50, 200, 1}, {100, 100, 3}};
    // Padding 40 and spacing 20 take 60 of every row.
    const Case cases[] = {
        {460, {100, 200, 100}, "exactly the preferred sizes"},
        {260, {50, 50, 100}, "at the minimum sizes"},
        {360, {75, 125, 100}, "halfway: everyone gives up half of what lies above the minimum"},
        {100, {50, 50, 100}, "never below the minimum"},
        {860, {100, 300, 400}, "the surplus of 400 split 1 : 3"},
    };
    for (const Case& c : cases) {
        MakeRow(c.width, cells);
        ui.Refresh();
        const auto widths = Widths();
        // At 860 there are 800 inside and 400 to spare. Weights 0, 1 and 3 add 0, 100 and 300 to
        // the preferred widths.
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(widths[i], c.expected[i], 0.01f) << c.what;
        EXPECT_NEAR(Left(0), 20.0f, 0.01f) << c.what;
        EXPECT_NEAR(Left(1), 20.0f + widths[0] + 10.0f, 0.01f) << c.what;
        // 100 less 5 of padding above and 5 below.
        EXPECT_NEAR(children[0]->size().y, 90.0f, 0.01f) << "height: the inner height";
        // Destroy alone leaves the object until the flush, so both are needed for the next case to
        // start without the old row.
        engine::Destroy(&row->gameObject());
        engine.FlushDestroyed();
    }
}

TEST_F(LayoutGroupTest, WithoutFlexTheRowIsAlignedAndIgnoredChildrenKeepTheirPlace) {
    // With no flexible width the cells stay at 100, and the alignment decides where the spare room
    // goes.
    MakeRow(1000, {{0, 100, 0}, {0, 100, 0}, {0, 100, 0}});
    group->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // An ignored child takes neither width nor spacing, so the row counts as having two.
    children[2]->gameObject().GetComponent<LayoutElement>()->ignoreLayout = true;
    children[2]->SetAnchoredPosition({7, 8});
    ui.Refresh();
    // Two of 100 and one gap: 210 wide, centred in the inner 960.
    EXPECT_NEAR(Left(0), 20.0f + (960.0f - 210.0f) / 2, 0.01f);
    EXPECT_NEAR(children[2]->anchoredPosition().x, 7.0f, 0.01f);

    group->reverseArrangement = true;
    ui.Refresh();
    // Now child 1 stands where child 0 stood. The ignored third child still takes no slot, though
    // it is the last in the hierarchy.
    EXPECT_NEAR(Left(1), 20.0f + (960.0f - 210.0f) / 2, 0.01f) << "the last child comes first";
}

TEST_F(LayoutGroupTest, GridsFillRowsFromTheirStartCornerAndMeasureTheirRows) {
    // The grid keeps its height of 10: rows may reach beyond it, and only the width limits the
    // columns.
    RectTransform& grid = Element("Grid", nullptr, {700, 10});
    auto& g = grid.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    g.cellSize = {200, 100};
    g.spacing = {20, 30};
    g.padding = {10, 10, 10, 10};
    for (int i = 0; i < 7; ++i) Element("Cell " + std::to_string(i), &grid.transform());
    // The reference return type is written out because a lambda would otherwise return a copy.
    const auto cell = [&](int i) -> RectTransform& {
        return *grid.transform()
                    .GetChild(static_cast<size_t>(i))
                    .gameObject()
                    .GetComponent<RectTransform>();
    };
    const auto offset = [&](int i) {
        return cell(i).ScreenCorners()[0] - grid.ScreenCorners()[0];
    };
    ui.Refresh();
    // 3 columns fit in 700 - 20: 3 × 200 + 2 × 20 = 640.
    EXPECT_EQ(offset(0), glm::vec2(10, 10));
    EXPECT_EQ(offset(2), glm::vec2(10 + 440, 10));
    EXPECT_EQ(offset(3), glm::vec2(10, 10 + 130));
    EXPECT_EQ(offset(6), glm::vec2(10, 10 + 260));
    EXPECT_EQ(cell(4).size(), glm::vec2(200, 100));

    engine::ui::LayoutMeasure measure;
    // Measuring the height needs the width, since that sets the columns: 7 cells in 3 columns make
    // 3 rows, or 380 in all.
    EXPECT_FLOAT_EQ(g.Measure(grid, engine::ui::Axis::Vertical, 700, measure).preferred,
                    20 + 3 * 100 + 2 * 30);

    g.startCorner = engine::ui::GridCorner::LowerRight;
    g.constraint = engine::ui::GridConstraint::FixedColumnCount;
    // The fixed count wins over the width, which would hold three. Seven cells then need four
    // rows, the last of them filled by one cell.
    g.constraintCount = 2;
    ui.Refresh();
    // Four rows of two; cell 0 in the bottom-right one.
    EXPECT_EQ(offset(0), glm::vec2(10 + 220, 10 + 3 * 130));
    EXPECT_EQ(offset(1), glm::vec2(10, 10 + 3 * 130));
}

}  // namespace
