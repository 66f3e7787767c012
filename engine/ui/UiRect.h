#pragma once
// Plain geometry of the UI: rectangles in an element's own space and the two layout axes.
//
// UI space is measured in canvas units (the 1125 × 2436 reference, Canvas.h) with y up, as
// designers think of anchors: (0, 0) is the bottom-left corner of a parent, (1, 1) its top-right.
// Only the final conversion to screen pixels flips y to the screen's top-left origin.

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

inline int AxisIndex(Axis axis) {
    return static_cast<int>(axis);
}

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    // The point at (0..1, 0..1) across the rectangle: (0, 0) bottom-left, (1, 1) top-right.
    glm::vec2 PointAt(glm::vec2 normalized) const { return min + size * normalized; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// A rectangle in screen pixels, top-left origin, y down; used for clipping.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    ScreenRect Intersect(const ScreenRect& other) const;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

inline ScreenRect ScreenRect::Intersect(const ScreenRect& other) const {
    ScreenRect r{glm::max(min, other.min), glm::min(max, other.max)};
    if (r.Empty())
        r.max = r.min;
    return r;
}

}  // namespace engine::ui
