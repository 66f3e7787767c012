/*
 * Moves a content rectangle within a view as a pointer drags it, and keeps it moving after
 * release. OnBeginDrag notes where pointer and content stood, OnDrag places the content from those
 * two points, and LateUpdate measures the speed while the drag lasts, then spends it as a glide or
 * a spring back. These movements and the normalised setters end in MoveContent, which alone writes
 * the content's position and fires onValueChanged. Geometry is worked out in the space of the
 * rectangle View() picks and converted to the content parent's space only for that write.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine::ui {

namespace {

// A critically damped spring towards `target` ("smooth damp" from Game Programming Gems 4):
// fast at first, settling without overshoot in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has reached or passed the target from either side. Landing exactly on it
    // with no speed left is what keeps the content from swinging past the edge.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// Resistance of content pulled `overStretch` past an edge of a view `viewSize` long: it follows
// less and less, and never goes further than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // Also keeps the division below away from a view with no size.
    if (viewSize <= 0.0f)
        return 0.0f;
    // The result keeps the sign of the pull. With a view of 100, a pull of 100 gives (1 - 1/1.55)
    // * 100, about 35 units, and a pull of 200 about 52.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// Below this speed (content units per second) gliding stops.
constexpr float kRestSpeed = 1.0f;

}  // namespace

RectTransform& ScrollRect::View() const {
    RectTransform* v = viewport.Get();
    return v ? *v : rectTransform();
}

namespace {
// Null for a root transform or a parent without a RectTransform; callers then treat the content as
// missing.
RectTransform* ParentRect(RectTransform& rt) {
    Transform* parent = rt.transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}
}  // namespace

UiRect ScrollRect::ViewBounds() const {
    return View().rect();
}

// Goes through the transform's current local position, so a move made earlier in the same frame is
// already included. OnDrag and the speed measurement rely on that.
glm::vec2 ScrollRect::ContentOrigin() const {
    RectTransform* c = content.Get();
    RectTransform* parent = c ? ParentRect(*c) : nullptr;
    if (!parent)
        return glm::vec2(0.0f);
    const glm::vec3 local = c->transform().LocalPosition();
    return View().ScreenToLocalPoint(parent->LocalToScreenPoint({local.x, local.y}));
}

UiRect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* parent = c ? ParentRect(*c) : nullptr;
    if (!parent)
        return {};
    // The content's mapping as of now: its parent's from the last pass, its own transform as it
    // is (it may have moved since the pass).
    const glm::mat4 toScreen = parent->localToScreen() * c->transform().LocalMatrix();
    const UiRect& r = c->rect();
    const glm::vec2 corners[4] = {r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}};
    // The box starts inside out, so the first corner sets both ends. Taking all four corners keeps
    // the bounds right when the content is rotated or scaled relative to the view.
    glm::vec2 lo{INFINITY};
    glm::vec2 hi{-INFINITY};
    for (const glm::vec2& corner : corners) {
        const glm::vec4 s = toScreen * glm::vec4(corner, 0.0f, 1.0f);
        const glm::vec2 p = View().ScreenToLocalPoint({s.x, s.y});
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

// Zero on an axis means nothing to correct there; disabled axes and unrestricted movement give
// zero too.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted || !content)
        return offset;
    const UiRect view = ViewBounds();
    UiRect bounds = ContentBounds();
    bounds.min += delta;
    const RectTransform& c = *content;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a])
            continue;
        float min = bounds.min[a];
        float max = bounds.max()[a];
        // Content smaller than the view sits where its pivot says, as if as big as the view.
        const float excess = view.size[a] - bounds.size[a];
        // Widens small content to the view's size for the test. With a view of 100, content of 40
        // and pivot 1, min drops by 60 and max stays, so the content's top or right edge is held
        // at the view's.
        if (excess > 0.0f) {
            min -= excess * c.pivot[a];
            max += excess * (1.0f - c.pivot[a]);
        }
        // The bounds are at least as big as the view by now, so a gap can be open on one side
        // only, and one correction per axis is enough.
        if (min > view.min[a])
            offset[a] = view.min[a] - min;
        else if (max < view.max()[a])
            offset[a] = view.max()[a] - max;
    }
    return offset;
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    RectTransform* c = content.Get();
    RectTransform* parent = c ? ParentRect(*c) : nullptr;
    if (!parent)
        return;
    if (!horizontal)
        delta.x = 0.0f;
    if (!vertical)
        delta.y = 0.0f;
    if (delta == glm::vec2(0.0f))
        return;
    // Converted as a vector, not a point, because only the difference matters; the parent may be
    // scaled or rotated relative to the view.
    const glm::vec2 local = parent->ScreenToLocalVector(View().LocalToScreenVector(delta));
    const glm::vec3 p = c->transform().LocalPosition();
    c->transform().SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
    // Fired after the write, so listeners get the position the content now has. A zero delta
    // returned earlier and fires nothing.
    onValueChanged.Fire(normalizedPosition());
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    glm::vec2 result{0.0f};
    for (int a = 0; a < 2; ++a) {
        const float hidden = bounds.size[a] - view.size[a];
        // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
        // other.
        if (hidden <= 0.0f)
            result[a] = view.min[a] > bounds.min[a] ? 1.0f : 0.0f;
        else
            result[a] = (view.min[a] - bounds.min[a]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    glm::vec2 delta{0.0f};
    for (int a = 0; a < 2; ++a) {
        const float hidden = bounds.size[a] - view.size[a];
        // The inverse of normalizedPosition: 0.25 with 200 units hidden puts the content's lower
        // edge 50 below the view's. Content that fits is lined up with the view's lower edge
        // whatever the position.
        const float wantedMin = view.min[a] - position[a] * std::max(hidden, 0.0f);
        delta[a] = wantedMin - bounds.min[a];
    }
    // Otherwise a glide still under way would carry the content off the position just set.
    velocity_ = glm::vec2(0.0f);
    MoveContent(delta);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

bool ScrollRect::TakesDrag(glm::vec2 direction) const {
    if (!content)
        return false;
    // An exact diagonal counts as sideways. With both axes enabled the direction does not matter.
    const bool sideways = std::abs(direction.x) >= std::abs(direction.y);
    return (horizontal && sideways) || (vertical && !sideways) || (horizontal && vertical);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content)
        return;
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    pointerStart_ = View().ScreenToLocalPoint(e.position);
    contentStart_ = ContentOrigin();
    onBeginDrag.Fire();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !content)
        return;
    const glm::vec2 pointer = View().ScreenToLocalPoint(e.position);
    // Measured from the start of the drag rather than from the last event, so rounding does not
    // add up and the rubber resistance is not applied again to content already held back.
    glm::vec2 delta = contentStart_ + (pointer - pointerStart_) - ContentOrigin();
    if (!horizontal)
        delta.x = 0.0f;
    if (!vertical)
        delta.y = 0.0f;
    const glm::vec2 offset = Offset(delta);
    const glm::vec2 viewSize = ViewBounds().size;
    for (int a = 0; a < 2; ++a) {
        if (offset[a] == 0.0f)
            continue;
        if (movementType == MovementType::Clamped)
            delta[a] += offset[a];
        else if (movementType == MovementType::Elastic)
            delta[a] += offset[a] - RubberDelta(offset[a], viewSize[a]);
    }
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*e*/) {
    if (!dragging_)
        return;
    // velocity_ is left as it is: LateUpdate picks it up as the starting speed of the glide or
    // spring.
    dragging_ = false;
    onEndDrag.Fire();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
    // The content may be elsewhere when the view comes back, and that jump must not be measured as
    // speed.
    hasPrevious_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content || !content->laidOut())
        return;
    // The speed measurement below divides by this, hence the return on a zero step.
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f)
        return;
    const glm::vec2 offset = Offset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 delta{0.0f};
        for (int a = 0; a < 2; ++a) {
            // Each axis chooses for itself, so content can spring back vertically while it still
            // glides sideways.
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                // Starting from 0 with the offset as target makes the result this frame's step.
                // The speed carries over between frames in velocity_, so a flick runs into the
                // spring without a jolt.
                delta[a] = SmoothDamp(0.0f, offset[a], speed, elasticity, dt);
                velocity_[a] = std::abs(speed) < kRestSpeed ? 0.0f : speed;
            } else if (inertia) {
                // The power makes slowing independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < kRestSpeed)
                    velocity_[a] = 0.0f;
                delta[a] = velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        // Tested with the step included, so a glide that would cross an edge ends on it in the
        // same frame.
        if (movementType == MovementType::Clamped)
            delta += Offset(delta);
        MoveContent(delta);
    }
    const glm::vec2 origin = ContentOrigin();
    if (dragging_ && inertia && hasPrevious_) {
        // Smoothed, so that the speed at release is that of the last few frames.
        const glm::vec2 measured = (origin - previousOrigin_) / dt;
        // At 60 frames per second this closes about a sixth of the gap each frame. The cap of 1
        // stops a frame longer than 0.1 seconds from overshooting the measured speed.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Recorded outside drags as well, so the first frame of a drag has a recent origin to measure
    // from.
    previousOrigin_ = origin;
    hasPrevious_ = true;
}

void ScrollRect::ReadScrollRectFields(const FieldReader& f) {
    f.Link("content", content);
    f.Link("viewport", viewport);
    horizontal = f.Bool("horizontal", horizontal);
    vertical = f.Bool("vertical", vertical);
    movementType = ReadEnum<MovementType>(f, "movementType",
                                          {{"Unrestricted", MovementType::Unrestricted},
                                           {"Elastic", MovementType::Elastic},
                                           {"Clamped", MovementType::Clamped}},
                                          movementType);
    elasticity = f.Float("elasticity", elasticity);
    inertia = f.Bool("inertia", inertia);
    decelerationRate = f.Float("decelerationRate", decelerationRate);
}

namespace {

// Constructed during static initialisation, so nothing has to call it.
const ComponentRegistration<ScrollRect> registration(
    "ScrollRect", [](ScrollRect& s, const FieldReader& f) { s.ReadScrollRectFields(f); });

}  // namespace
}  // namespace engine::ui
