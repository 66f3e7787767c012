/*
 * Resolves anchors, pivot and size into a rectangle and a local position, and maps between local
 * units and screen pixels. The position itself lives in the Transform; anchorPoint_ remembers the
 * point it is measured from, and whatever changes one has to keep the other in step. ResolveIn
 * needs the parent's rectangle and matrix resolved first, and the screen mappings read what it
 * stored until the next pass. Authored fields are read in a fixed order, because later ones build
 * on or override earlier ones.
 */
#include "engine/ui/RectTransform.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiShine.h"

namespace engine::ui {

Canvas* RectTransform::canvas() const {
    return canvas_.Get();
}

namespace {
template <class T>
void Take(T*& slot, Component* c) {
    // The first component that matches a slot keeps it; later ones are ignored.
    if (!slot)
        slot = dynamic_cast<T*>(c);
}
}  // namespace

const UiParts& RectTransform::parts() {
    const auto& components = gameObject().Components();
    // Only the count is compared, so a swap that leaves it equal needs InvalidateParts to force a
    // new lookup.
    if (partsCount_ == components.size())
        return parts_;
    parts_ = {};
    for (const auto& owned : components) {
        Component* c = owned.get();
        Take(parts_.graphic, c);
        Take(parts_.layoutGroup, c);
        Take(parts_.layoutElement, c);
        Take(parts_.fitter, c);
        Take(parts_.canvasGroup, c);
        Take(parts_.mask, c);
        Take(parts_.selectable, c);
        Take(parts_.shine, c);
    }
    partsCount_ = components.size();
    return parts_;
}

glm::vec2 RectTransform::LocalXY() const {
    const glm::vec3& p = transform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetLocalXY(glm::vec2 xy) {
    const glm::vec3& p = transform().LocalPosition();
    transform().SetLocalPosition({xy.x, xy.y, p.z});
}

UiRect RectTransform::ParentRect() const {
    for (Transform* t = transform().Parent(); t; t = t->Parent()) {
        // Ancestors without a RectTransform are passed over. The estimate knows only sizeDelta, so
        // a parent that fills its own parent counts as 0 x 0 until its first pass; ResolveIn later
        // moves the children to match.
        if (const auto* parent = t->gameObject().GetComponent<RectTransform>())
            return parent->laidOut() ? parent->rect_ : parent->EstimatedRect();
    }
    return {};
}

void RectTransform::EstablishAnchorPoint() {
    const Transform* parent = transform().Parent();
    // Under the same parent the old point stays, even if the anchors or the parent's size changed:
    // ResolveIn needs the old point to work out the shift.
    if (anchorEstablished_ && parent == anchorParent_)
        return;
    const glm::vec2 point = AnchorPointIn(ParentRect());
    // Only the first call moves the element: an authored x of 10 with the anchor point at -50
    // becomes a local x of -40, which reads back as 10.
    if (!anchorEstablished_)
        SetLocalXY(LocalXY() + point);
    anchorEstablished_ = true;
    anchorParent_ = parent;
    anchorPoint_ = point;
}

glm::vec2 RectTransform::anchoredPosition() const {
    // The local position still holds the authored anchored position here, so there is nothing to
    // subtract yet.
    if (!anchorEstablished_)
        return LocalXY();
    // After a move to another parent the stored point is out of date. This method is const, so it
    // measures from the new parent without storing the result.
    if (transform().Parent() != anchorParent_)
        return LocalXY() - AnchorPointIn(ParentRect());
    return LocalXY() - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    EstablishAnchorPoint();
    SetLocalXY(anchorPoint_ + position);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    // The opposite corner must be read before sizeDelta changes, as it is computed from it. With
    // max (100, 50) and offset (20, 10), sizeDelta becomes (80, 40), and a centred pivot puts the
    // position at (60, 30).
    const glm::vec2 max = offsetMax();
    sizeDelta = max - offset;
    SetAnchoredPosition(offset + sizeDelta * pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 min = offsetMin();
    sizeDelta = offset - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::FillParent() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    // The stored anchor point may still belong to the old anchors; the next ResolveIn adds the
    // difference, and the anchored position stays zero.
    SetAnchoredPosition(glm::vec2(0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = AxisIndex(axis);
    // In a parent 400 wide with anchors 0 and 1, a size of 300 gives a sizeDelta of -100. rect()
    // changes only with the next pass.
    sizeDelta[a] = size - ParentRect().size[a] * (anchorMax[a] - anchorMin[a]);
}

glm::vec2 RectTransform::LocalToScreenPoint(glm::vec2 local) const {
    const glm::vec4 p = localToScreen_ * glm::vec4(local, 0.0f, 1.0f);
    return {p.x, p.y};
}

namespace {
// Only the plane of the element matters: the 2 × 2 part of its mapping.
glm::mat2 Linear(const glm::mat4& m) {
    return {glm::vec2(m[0]), glm::vec2(m[1])};
}
bool Invertible(const glm::mat2& m) {
    // A scale of zero on either axis makes the determinant zero, and inverting would divide by it.
    return std::abs(glm::determinant(m)) >= 1e-12f;
}
}  // namespace

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screen) const {
    const glm::mat2 linear = Linear(localToScreen_);
    if (!Invertible(linear))
        return rect_.center();
    // Column 3 is the translation, which the 2 × 2 part lacks, so it is subtracted before
    // inverting.
    return glm::inverse(linear) * (screen - glm::vec2(localToScreen_[3]));
}

glm::vec2 RectTransform::LocalToScreenVector(glm::vec2 local) const {
    return Linear(localToScreen_) * local;
}

glm::vec2 RectTransform::ScreenToLocalVector(glm::vec2 screen) const {
    const glm::mat2 linear = Linear(localToScreen_);
    return Invertible(linear) ? glm::inverse(linear) * screen : glm::vec2(0.0f);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const glm::vec2 min = rect_.min;
    const glm::vec2 max = rect_.max();
    return {LocalToScreenPoint({min.x, max.y}), LocalToScreenPoint({max.x, max.y}),
            LocalToScreenPoint({max.x, min.y}), LocalToScreenPoint({min.x, min.y})};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    // Before the first pass the mapping is still the identity and says nothing about the screen.
    // Comparing in local space makes a rotated element test against its own edges.
    return laidOut() && rect_.Contains(ScreenToLocalPoint(screen));
}

void RectTransform::ResolveIn(const UiRect& parentRect, const glm::mat4& parentToScreen,
                              Canvas& canvas, uint32_t pass) {
    // Has to come first: after a move to another parent it replaces the stored point without
    // moving the element, so the shift below covers only a resize or changed anchors.
    EstablishAnchorPoint();
    const glm::vec2 point = AnchorPointIn(parentRect);
    // If a centred parent grows from 200 to 300 wide, a right-anchored point moves from 100 to
    // 150, and a local x of 90 becomes 140: still 10 inside the edge.
    if (point != anchorPoint_) {
        // The parent was resized (or the anchors changed): keep anchoredPosition.
        SetLocalXY(LocalXY() + point - anchorPoint_);
        anchorPoint_ = point;
    }
    const glm::vec2 size = SizeIn(parentRect);
    // The pivot is the local origin: a width of 100 with pivot 0.25 spans -25 to 75.
    rect_ = {-pivot * size, size};
    // Built after the shift above, so that the matrix contains the new position.
    localToScreen_ = parentToScreen * transform().LocalMatrix();
    canvas_ = &canvas;
    layoutPass_ = pass;
}

void RectTransform::PlaceInParent(Axis axis, const UiRect& parentRect, float inset, float size) {
    const int a = AxisIndex(axis);
    // Read before the anchors change, to carry the other axis over; only component `a` is replaced
    // below.
    const glm::vec2 position = anchoredPosition();
    // Horizontal: anchored at the left edge, measured rightwards. Vertical: anchored at the top
    // edge, measured downwards (y is up).
    const float edge = axis == Axis::Horizontal ? 0.0f : 1.0f;
    anchorMin[a] = anchorMax[a] = edge;
    sizeDelta[a] = size;
    glm::vec2 placed = position;
    // With inset 10, size 40 and a centred pivot this gives 30 horizontally and -30 vertically.
    placed[a] =
        axis == Axis::Horizontal ? inset + size * pivot.x : -(inset + size * (1.0f - pivot.y));
    // Stored directly, since EstablishAnchorPoint would keep the old point under the same parent.
    // ResolveIn with the same parentRect then finds an equal point and does not move the element
    // again.
    anchorParent_ = transform().Parent();
    anchorEstablished_ = true;
    anchorPoint_ = AnchorPointIn(parentRect);
    SetLocalXY(anchorPoint_ + placed);
}

bool FindAnchorPreset(std::string_view name, AnchorPreset& out) {
    struct Entry {
        std::string_view name;
        AnchorPreset preset;
    };
    // Point presets pin the pivot to the same point; stretching axes keep a centred pivot.
    static const Entry presets[] = {
        {"top-left", {{0, 1}, {0, 1}, {0, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}},
        {"top-right", {{1, 1}, {1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}},
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}, {0, 0}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}}},
        {"stretch-top", {{0, 1}, {1, 1}, {0.5f, 1}}},
        {"stretch-middle", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}},
        {"stretch-bottom", {{0, 0}, {1, 0}, {0.5f, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}, {0, 0.5f}}},
        {"stretch-center", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}}},
        {"stretch-right", {{1, 0}, {1, 1}, {1, 0.5f}}},
    };
    for (const Entry& entry : presets) {
        if (entry.name == name) {
            out = entry.preset;
            return true;
        }
    }
    // `out` is left untouched for an unknown name.
    return false;
}

namespace {

// "anchor" (a preset name) first, then explicit anchors and pivot, then the size and position,
// then offsets, which override both when given.
void ReadRectTransform(RectTransform& rt, const FieldReader& f) {
    if (f.Has("anchor")) {
        AnchorPreset preset;
        if (FindAnchorPreset(f.String("anchor"), preset)) {
            rt.anchorMin = preset.anchorMin;
            rt.anchorMax = preset.anchorMax;
            rt.pivot = preset.pivot;
            // On a stretching axis the default sizeDelta of 100 would make the element 100 larger
            // than its anchors' spread. An authored sizeDelta, read further down, still wins.
            if (preset.anchorMin.x != preset.anchorMax.x)
                rt.sizeDelta.x = 0.0f;
            if (preset.anchorMin.y != preset.anchorMax.y)
                rt.sizeDelta.y = 0.0f;
        } else {
            f.Error("anchor",
                    "a preset: top-left, top, top-right, left, center, right, bottom-left, bottom, "
                    "bottom-right, stretch, stretch-top, stretch-middle, stretch-bottom, "
                    "stretch-left, stretch-center or stretch-right");
        }
    }
    rt.anchorMin = f.Vec2("anchorMin", rt.anchorMin);
    rt.anchorMax = f.Vec2("anchorMax", rt.anchorMax);
    rt.pivot = f.Vec2("pivot", rt.pivot);
    rt.sizeDelta = f.Vec2("sizeDelta", rt.sizeDelta);
    const glm::vec3& local = rt.transform().LocalPosition();
    // Follows the anchors and pivot because a first call derives the anchor point from them.
    // Without the field, the local position is taken as the anchored one.
    rt.SetAnchoredPosition(f.Vec2("anchoredPosition", {local.x, local.y}));
    if (f.Has("offsetMin"))
        rt.SetOffsetMin(f.Vec2("offsetMin"));
    // Keeps the corner that offsetMin just set, so both hold when both are given: 10 and -10 end
    // with a sizeDelta of -20.
    if (f.Has("offsetMax"))
        rt.SetOffsetMax(f.Vec2("offsetMax"));
}

const ComponentRegistration<RectTransform> registration("RectTransform", ReadRectTransform);

}  // namespace
}  // namespace engine::ui
