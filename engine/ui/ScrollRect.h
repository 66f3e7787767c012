#pragma once
// A scroll view: its content (a child of the viewport, usually with a layout group and a
// content size fitter) follows the finger along the enabled axes, keeps gliding after a flick
// and slows down, and is kept inside the viewport, either softly (elastic: it can be pulled
// past an edge with growing resistance and springs back) or hard (clamped).
//
// The normalised position is 0..1 along each axis: 0 shows the content's left or bottom edge,
// 1 its right or top edge. A scroll view only takes drags along an axis it scrolls, so a
// vertical list inside a horizontal pager lets sideways swipes through to the pager. The drag
// hooks are virtual: a view that moves its content by its own rules overrides them.
//
// All motion runs on real time, like the rest of the UI.

#include <glm/vec2.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public UiBehaviour, public PointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to bring content back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of its speed a gliding content keeps per second

    Signal<glm::vec2> onValueChanged;  // the normalised position, when the content moved
    Signal<> onBeginDrag;
    Signal<> onEndDrag;

    bool dragging() const { return dragging_; }
    // Content units per second.
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    bool TakesDrag(glm::vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    void OnDisable() override;
    void LateUpdate() override;

    // Template fields: "content", "viewport", "horizontal", "vertical", "movementType",
    // "elasticity", "inertia" and "decelerationRate" (for scroll views of other types too).
    void ReadScrollRectFields(const FieldReader& f);

protected:
    // The viewport's rectangle, and the content's bounds in the viewport's space.
    UiRect ViewBounds() const;
    UiRect ContentBounds() const;
    // How far the content must move (viewport space) to sit inside the view, after moving by
    // `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    // Moves the content by `delta` in the viewport's space along the enabled axes.
    void MoveContent(glm::vec2 delta);

private:
    RectTransform& View() const;
    glm::vec2 ContentOrigin() const;  // the content's pivot in the viewport's space

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};  // viewport space
    glm::vec2 contentStart_{0.0f};  // viewport space
    glm::vec2 velocity_{0.0f};
    glm::vec2 previousOrigin_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace engine::ui
