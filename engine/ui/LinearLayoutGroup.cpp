/*
 * Measures and arranges children in a line along one axis. ChildSizes supplies a child's wishes,
 * Distribute turns them into slots, and both Measure and Arrange build on these two. Widths are
 * settled before heights whichever way the group runs, because the height of wrapped text depends
 * on its width. Slots are indexed like the children list, so both must come from the same
 * ArrangedChildren call.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

AxisSizes LinearLayoutGroup::ChildSizes(RectTransform& child, Axis axis, float width,
                                        LayoutMeasure& measure) {
    AxisSizes sizes;
    if (ControlsSize(axis)) {
        sizes = measure.Of(child, axis, width);
    } else {
        // An uncontrolled child keeps the size it has.
        const int a = AxisIndex(axis);
        // With the two anchors equal, sizeDelta is the size itself; with stretched anchors it is
        // not, so the resolved rectangle is used.
        const float own =
            child.anchorMin[a] == child.anchorMax[a] ? child.sizeDelta[a] : child.rect().size[a];
        sizes = {own, own, 0.0f};
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own size in it.
    if (ForcesExpand(axis))
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Runs the same horizontal distribution as Arrange and keeps the sizes, so heights are measured at
// the widths the children would get in a group this wide.
std::vector<float> LinearLayoutGroup::Widths(float width,
                                             const std::vector<RectTransform*>& children,
                                             LayoutMeasure& measure) {
    const std::vector<Slot> slots = Distribute(Axis::Horizontal, width, children, {}, measure);
    std::vector<float> widths;
    widths.reserve(slots.size());
    for (const Slot& slot : slots) widths.push_back(slot.size);
    return widths;
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::Distribute(
    Axis axis, float groupSize, const std::vector<RectTransform*>& children,
    const std::vector<float>& widths, LayoutMeasure& measure) {
    const size_t n = children.size();
    std::vector<AxisSizes> sizes(n);
    for (size_t i = 0; i < n; ++i) {
        sizes[i] = ChildSizes(*children[i], axis, widths.empty() ? 0.0f : widths[i], measure);
    }
    const float inner = groupSize - padding.Sum(axis);
    const float align = AlignmentFraction(childAlignment)[AxisIndex(axis)];
    const bool control = ControlsSize(axis);
    std::vector<Slot> slots(n);

    // Across the axis each child is placed on its own. With an inner size of 200, a controlled
    // child preferring 80 gets 80, or 200 if flexible; with a minimum of 250 it gets 250 and
    // sticks out.
    if (axis != axis_) {
        for (size_t i = 0; i < n; ++i) {
            const AxisSizes& s = sizes[i];
            const float want = s.flexible > 0.0f ? inner : s.preferred;
            const float size = control ? std::max(s.min, std::min(inner, want)) : s.preferred;
            slots[i] = {padding.Start(axis) + (inner - size) * align, size};
        }
        return slots;
    }

    float totalMin = 0.0f;
    float totalPreferred = 0.0f;
    float totalFlexible = 0.0f;
    for (const AxisSizes& s : sizes) {
        totalMin += s.min;
        totalPreferred += std::max(s.preferred, s.min);
        totalFlexible += s.flexible;
    }
    const float gaps = n > 1 ? spacing * static_cast<float>(n - 1) : 0.0f;
    totalMin += gaps;
    totalPreferred += gaps;

    // Short of room: everyone gives up the same fraction of what lies between minimum and
    // preferred. Room to spare: flexible children share it; if none is flexible, the
    // arrangement is aligned as a whole.
    float shrink = 1.0f;
    // Two children with minimum 50 and preferred 100 and a spacing of 10 total 110 and 210. An
    // inner size of 160 gives a shrink of 0.5, so each gets 75. The second condition prevents a
    // division by zero, and the clamp stops children going below their minimum when even that does
    // not fit.
    if (inner < totalPreferred && totalPreferred > totalMin)
        shrink = std::clamp((inner - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    float perFlex = 0.0f;
    // With 300 available, 210 preferred and weights of 1 and 2, each unit of weight is worth 30,
    // so the children gain 30 and 60.
    if (inner > totalPreferred && totalFlexible > 0.0f)
        perFlex = (inner - totalPreferred) / totalFlexible;
    float position = padding.Start(axis);
    if (totalFlexible <= 0.0f)
        position += (inner - totalPreferred) * align;

    for (size_t k = 0; k < n; ++k) {
        // Reversing changes the order in which positions are handed out, not the indexing: with
        // three children, child 2 is placed first, yet its slot is still slots[2].
        const size_t i = reverseArrangement ? n - 1 - k : k;
        const AxisSizes& s = sizes[i];
        const float slotSize =
            s.min + (std::max(s.preferred, s.min) - s.min) * shrink + s.flexible * perFlex;
        if (control) {
            slots[i] = {position, slotSize};
        } else {
            // An uncontrolled child 40 long in a slot of 100 with a fraction of 0.5 is inset by
            // 30. The position still advances by the whole slot.
            slots[i] = {position + (slotSize - s.preferred) * align, s.preferred};
        }
        position += slotSize + spacing;
    }
    return slots;
}

AxisSizes LinearLayoutGroup::Measure(RectTransform& self, Axis axis, float width,
                                     LayoutMeasure& measure) {
    const std::vector<RectTransform*> children = ArrangedChildren(self);
    // Heights need the children's widths first; for the horizontal axis the list stays empty and 0
    // is passed instead.
    const std::vector<float> widths =
        axis == Axis::Vertical ? Widths(width, children, measure) : std::vector<float>{};
    const bool along = axis == axis_;
    AxisSizes total;
    for (size_t i = 0; i < children.size(); ++i) {
        const AxisSizes s =
            ChildSizes(*children[i], axis, widths.empty() ? 0.0f : widths[i], measure);
        const float preferred = std::max(s.preferred, s.min);
        // Along the axis sizes add up, with gaps between them; across it the largest child
        // decides. With no children, only the padding remains.
        if (along) {
            total.min += s.min;
            total.preferred += preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += padding.Sum(axis);
    total.preferred += padding.Sum(axis);
    return total;
}

void LinearLayoutGroup::Arrange(RectTransform& self, LayoutMeasure& measure) {
    const std::vector<RectTransform*> children = ArrangedChildren(self);
    const UiRect& rect = self.rect();
    const std::vector<Slot> across =
        Distribute(Axis::Horizontal, rect.size.x, children, {}, measure);
    std::vector<float> widths;
    for (size_t i = 0; i < children.size(); ++i) {
        // The widths kept here are the ones just assigned, so the vertical pass measures wrapped
        // text at its final width.
        children[i]->PlaceInParent(Axis::Horizontal, rect, across[i].inset, across[i].size);
        widths.push_back(across[i].size);
    }
    const std::vector<Slot> down =
        Distribute(Axis::Vertical, rect.size.y, children, widths, measure);
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->PlaceInParent(Axis::Vertical, rect, down[i].inset, down[i].size);
    }
}

void LinearLayoutGroup::ReadFields(const FieldReader& f) {
    ReadGroupFields(f);
    spacing = f.Float("spacing", spacing);
    childControlWidth = f.Bool("childControlWidth", childControlWidth);
    childControlHeight = f.Bool("childControlHeight", childControlHeight);
    childForceExpandWidth = f.Bool("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = f.Bool("childForceExpandHeight", childForceExpandHeight);
    reverseArrangement = f.Bool("reverseArrangement", reverseArrangement);
}

namespace {

// Both concrete groups share ReadFields; they differ in the axis their constructor fixes, which is
// not a template field.
const ComponentRegistration<HorizontalLayoutGroup> horizontal("HorizontalLayoutGroup",
                                                              [](HorizontalLayoutGroup& g,
                                                                 const FieldReader& f) {
                                                                  g.ReadFields(f);
                                                              });
const ComponentRegistration<VerticalLayoutGroup> vertical(
    "VerticalLayoutGroup", [](VerticalLayoutGroup& g, const FieldReader& f) { g.ReadFields(f); });

}  // namespace
}  // namespace engine::ui
