#pragma once
// Where a UI element sits inside its parent's rectangle, and the rectangle it resolved to.
//
// Anchors are two points of the parent's rectangle in 0..1 of its size ((0, 0) bottom-left,
// UiRect.h). When they coincide the element has a fixed size, sizeDelta, and sits at
// anchoredPosition from that point; when they spread apart the element stretches with its parent
// and sizeDelta is what it adds to the spread. The pivot (0..1 of the element's own size) is the
// point anchoredPosition places, and the centre of rotation and scale. Offsets are the same
// placement seen as distances of the element's corners from its anchors.
//
// The object's engine::Transform stays the one truth for where the element is: its local
// position is the pivot's position relative to the parent's pivot, in canvas units, so tweens
// of local position, rotation and scale, and world positions, work on UI objects as on any
// other. anchoredPosition is that local position seen from the anchor point. When the parent's
// rectangle changes, the layout pass moves the local position so that anchoredPosition stays;
// when the object moves to another parent, its local position is kept as it was set.
//
// An object under a canvas without a RectTransform takes its parent's rectangle.
// Layout runs top-down once a frame (UiSystem, in the late frame); rect() and the screen mapping
// are those of the last pass.

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class Selectable;
class UiShine;

// The UI components on one object, as the layout and draw passes use them.
struct UiParts {
    Graphic* graphic = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask* mask = nullptr;
    Selectable* selectable = nullptr;
    UiShine* shine = nullptr;
};

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    glm::vec2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition() + sizeDelta * (1.0f - pivot); }
    // Each moves one corner and keeps the other where it is.
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Anchors 0..1 on both axes and both offsets zero: the element covers its parent.
    void FillParent();
    // Sizes the element along one axis with its current anchors (sizeDelta absorbs the
    // difference from the anchors' spread over the parent).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The size the element has inside `parent` with its current anchors and sizeDelta.
    glm::vec2 SizeIn(const UiRect& parent) const {
        return parent.size * (anchorMax - anchorMin) + sizeDelta;
    }

    // Results of the last layout pass. Before its first pass an element reads as its sizeDelta
    // around its pivot, not on any screen.
    const UiRect& rect() const { return rect_; }
    glm::vec2 size() const { return rect_.size; }
    bool laidOut() const { return layoutPass_ != 0; }
    // The number of the last pass that reached this element (UiSystem::layoutPass()); an element
    // that was hidden or left its canvas keeps an older number.
    uint32_t layoutPass() const { return layoutPass_; }
    // The canvas of the last pass; null before the first one or once that canvas is gone.
    Canvas* canvas() const;
    // Local canvas units to screen pixels (top-left origin, y down), without the press feedback
    // of buttons (which only changes how things are drawn).
    const glm::mat4& localToScreen() const { return localToScreen_; }
    glm::vec2 LocalToScreenPoint(glm::vec2 local) const;
    // The inverse mapping; for an element scaled to nothing, the rectangle's centre.
    glm::vec2 ScreenToLocalPoint(glm::vec2 screen) const;
    // The same for a distance and direction (no translation); zero when scaled to nothing.
    glm::vec2 LocalToScreenVector(glm::vec2 local) const;
    glm::vec2 ScreenToLocalVector(glm::vec2 screen) const;
    // Corners in screen pixels: top-left, top-right, bottom-right, bottom-left.
    std::array<glm::vec2, 4> ScreenCorners() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // What the last draw pass made of the element: the pass number (UiSystem::layoutPass()),
    // the alpha its canvas groups gave it, and the clip rectangle of the masks above it.
    struct DrawnState {
        uint32_t pass = 0;
        float alpha = 0.0f;
        std::optional<ScreenRect> clip;
    };
    const DrawnState& drawn() const { return drawn_; }
    void SetDrawn(DrawnState state) { drawn_ = std::move(state); }

    // The object's UI components (enabled or not), looked up again whenever its components
    // change.
    const UiParts& parts();
    void InvalidateParts() { partsCount_ = kPartsStale; }

    // ---- For the layout pass and layout groups (UiLayout.cpp, LayoutGroup.cpp) ----
    // Resolves the rectangle inside the parent's resolved rectangle and updates the local
    // position so that anchoredPosition is kept (see above).
    void ResolveIn(const UiRect& parentRect, const glm::mat4& parentToScreen, Canvas& canvas,
                   uint32_t pass);
    // Places the element along one axis of its parent the way a layout group does: anchored at
    // the parent's left edge (horizontal) or top edge (vertical), `inset` from that edge
    // inwards, `size` long.
    void PlaceInParent(Axis axis, const UiRect& parentRect, float inset, float size);

    void Awake() override { EstablishAnchorPoint(); }

private:
    // The point of the parent's rectangle that anchoredPosition is measured from.
    glm::vec2 AnchorPointIn(const UiRect& parentRect) const {
        return parentRect.PointAt(anchorMin + (anchorMax - anchorMin) * pivot);
    }
    // The nearest ancestor's rectangle as of now: resolved, or estimated before any pass.
    UiRect ParentRect() const;
    UiRect EstimatedRect() const { return {-pivot * sizeDelta, sizeDelta}; }
    // Makes the local position measured from the current parent's anchor point. A new element's
    // local position is taken as its anchoredPosition (as authored); after a move to another
    // parent the local position is kept as it is.
    void EstablishAnchorPoint();
    glm::vec2 LocalXY() const;
    void SetLocalXY(glm::vec2 xy);

    static constexpr size_t kPartsStale = ~size_t{0};
    UiParts parts_;
    size_t partsCount_ = kPartsStale;  // component count when parts_ was filled

    UiRect rect_{glm::vec2(-50.0f), glm::vec2(100.0f)};
    glm::mat4 localToScreen_{1.0f};
    DrawnState drawn_;
    Handle<Canvas> canvas_;
    uint32_t layoutPass_ = 0;
    // The anchor point the local position is measured from, and the parent it belongs to. The
    // pointer is only compared, never followed, to tell a new parent from a resized one.
    bool anchorEstablished_ = false;
    const Transform* anchorParent_ = nullptr;
    glm::vec2 anchorPoint_{0.0f};
};

// The anchor presets authored as "anchor": "top-left" and so on: anchors, and the pivot at the
// same point for the axes that do not stretch.
struct AnchorPreset {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
};
bool FindAnchorPreset(std::string_view name, AnchorPreset& out);

}  // namespace engine::ui
