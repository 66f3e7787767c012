/*
 * Works out how many screen pixels a canvas unit takes, builds the matrix from the canvas's parent
 * space to the screen, and enters the canvas in the UiSystem for as long as it is enabled. Awake
 * makes sure that the object has a RectTransform.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode, float match) {
    // A size of zero or less, on either side, gives scale 1 instead of a division by zero or the
    // logarithm of a negative number.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    // A 1080 × 1920 screen with the 1125 × 2436 reference gives ratios of 0.96 and about 0.79:
    // Expand takes 0.79, Shrink 0.96.
    const glm::vec2 ratio = screen / reference;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space makes a screen twice as wide and half as tall come out at the same
    // scale as the reference when matching halfway.
    const float t = std::clamp(match, 0.0f, 1.0f);
    // Ratios of 2 and 0.5 matched halfway give logs of 1 and -1, which cancel to a scale of 1; a
    // plain average would give 1.25.
    return std::exp2(std::log2(ratio.x) * (1.0f - t) + std::log2(ratio.y) * t);
}

glm::mat4 Canvas::ParentToScreen(glm::vec2 screen) const {
    // The scale applies first and flips y, then the shift moves it down the screen: y = 0 lands on
    // the bottom row's edge at screen.y, and y = screen.y lands on 0.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {0.0f, screen.y, 0.0f}) *
                  glm::scale(glm::mat4(1.0f), {1.0f, -1.0f, 1.0f});
    if (const Transform* parent = transform().Parent())
        m *= parent->LocalToWorldMatrix();
    return m;
}

RectTransform& Canvas::rectTransform() const {
    // Adds the component when the object has none, so even this const getter can change the
    // object.
    auto* rt = GetComponent<RectTransform>();
    return rt ? *rt : gameObject().AddComponent<RectTransform>();
}

void Canvas::Awake() {
    rectTransform();
}

void Canvas::OnEnable() {
    UiSystem::Instance().AddCanvas(*this);
}

void Canvas::OnDisable() {
    // Find can give null, and then there is no list to leave.
    if (auto* system = UiSystem::Find())
        system->RemoveCanvas(*this);
}

namespace {

const ComponentRegistration<Canvas> registration("Canvas", [](Canvas& c, const FieldReader& f) {
    c.referenceResolution = f.Vec2("referenceResolution", c.referenceResolution);
    c.screenMatchMode =
        ReadEnum<ScreenMatchMode>(f, "screenMatchMode",
                                  {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                   {"Expand", ScreenMatchMode::Expand},
                                   {"Shrink", ScreenMatchMode::Shrink}},
                                  c.screenMatchMode);
    c.matchWidthOrHeight = f.Float("matchWidthOrHeight", c.matchWidthOrHeight);
    c.sortingOrder = f.Int("sortingOrder", c.sortingOrder);
});

}  // namespace
}  // namespace engine::ui
