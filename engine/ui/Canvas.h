#pragma once
// The root of a UI tree: maps the reference resolution the screens are designed at
// (1125 × 2436, a tall phone in portrait) to the real screen, and orders whole UI trees among
// themselves.
//
// The canvas's own rectangle is the screen measured in canvas units: the screen's pixel size
// divided by scaleFactor(). With the default Expand mode the whole reference area always fits,
// so nothing authored inside 1125 × 2436 is ever cut off; a screen of another shape gains room
// on one axis (anchors decide who uses it). The canvas sets its object's transform so that world
// positions of UI objects are screen pixels from the bottom-left corner, y up: move a UI object
// to another's Transform::Position() and it lands on it. Keep a canvas at a scene root or under
// unscaled, unrotated objects.
//
// Canvases draw in ascending sortingOrder (equal orders: in the order they were enabled), each
// over the 3D scene; later canvases are on top and are hit first.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

enum class ScreenMatchMode {
    MatchWidthOrHeight,  // blend between fitting the width (0) and the height (1)
    Expand,              // the reference fits inside the screen (the smaller scale)
    Shrink,              // the screen fits inside the reference (the larger scale)
};

class Canvas final : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1125.0f, 2436.0f};

    glm::vec2 referenceResolution = kReferenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;  // MatchWidthOrHeight only: 0 width, 1 height
    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of this size.
    static float ScaleFor(glm::vec2 screenPixels, glm::vec2 reference, ScreenMatchMode mode,
                          float match);
    // Of the last layout pass.
    float scaleFactor() const { return scaleFactor_; }
    // From the space of the canvas's parent (world space at the root) to screen pixels, which
    // have y down from the top-left corner.
    glm::mat4 ParentToScreen(glm::vec2 screen) const;
    RectTransform& rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float scaleFactor_ = 1.0f;
    int enableOrder_ = 0;  // ties between equal sorting orders
};

}  // namespace engine::ui
