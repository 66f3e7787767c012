/*
 * Tracks which pointer holds a control and turns that, together with interactability, into a tint
 * and a drawing scale. The pointer handlers only record the press and fire signals; Update derives
 * the state from it each frame, fades the tint and starts a scale tween when the pressed look
 * changes. Enabling and disabling skip the animation and snap to the current state.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled())
        return false;
    // Starts at the control's own object, so a group beside it counts too. Disabled groups are
    // passed over, and cannot stop the walk either.
    for (Transform* t = &transform(); t; t = t->Parent()) {
        auto* rt = t->gameObject().GetComponent<RectTransform>();
        const CanvasGroup* group = rt ? rt->parts().canvasGroup : nullptr;
        if (!group || !group->isActiveAndEnabled())
            continue;
        if (!group->interactable)
            return false;
        if (group->ignoreParentGroups)
            break;
    }
    return true;
}

SelectionState Selectable::state() const {
    // Disabled outranks a held press, but the press is kept: a control that becomes interactable
    // again under the finger shows as pressed.
    if (!IsInteractable())
        return SelectionState::Disabled;
    return pressPointer_ != kNoPointer && pointerOver_ ? SelectionState::Pressed
                                                       : SelectionState::Normal;
}

glm::vec4 Selectable::TintFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Disabled:
            return disabledColor;
        case SelectionState::Normal:
            break;
    }
    return normalColor;
}

namespace {
constexpr float kPressInSeconds = 0.06f;
constexpr float kPressOutSeconds = 0.2f;
}  // namespace

void Selectable::SnapToState() {
    // A tween left running would overwrite the scale set below.
    pressTween_.Kill();
    tint_ = TargetTint();
    shownPressed_ = state() == SelectionState::Pressed;
    drawScale_ = shownPressed_ ? pressedScale : 1.0f;
}

void Selectable::AnimatePress(bool pressed) {
    // Set before the tween runs, so Update sees the change as handled and does not restart it
    // every frame.
    shownPressed_ = pressed;
    pressTween_.Kill();
    // Starts from the scale shown now, so a release halfway through the press turns back without a
    // jump.
    pressTween_ = Tweens::Float(drawScale_, pressed ? pressedScale : 1.0f,
                                pressed ? kPressInSeconds : kPressOutSeconds,
                                [this](float s) { drawScale_ = s; })
                      .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
                      .SetUpdate(UpdateType::Real)
                      .SetLink(*this);
}

void Selectable::OnPointerDown(const PointerEvent& e) {
    // The first pointer owns the press until it lifts; later ones are ignored.
    if (!IsInteractable() || pressPointer_ != kNoPointer)
        return;
    pressPointer_ = e.pointer;
    pointerOver_ = true;
    onPointerDown.Fire();
}

void Selectable::OnPointerMove(const PointerEvent& e) {
    // Sliding off the control shows it released without ending the press, and sliding back shows
    // it pressed again.
    if (IsPressedBy(e.pointer))
        pointerOver_ = e.overPressTarget;
}

void Selectable::OnPointerUp(const PointerEvent& e) {
    if (!IsPressedBy(e.pointer))
        return;
    // Cleared before the signal, so listeners no longer see the control as pressed.
    pressPointer_ = kNoPointer;
    pointerOver_ = false;
    onPointerUp.Fire();
}

void Selectable::OnEnable() {
    SnapToState();
}

void Selectable::OnDisable() {
    // A control hidden while held must not come back pressed.
    pressPointer_ = kNoPointer;
    pointerOver_ = false;
    SnapToState();
}

void Selectable::Update() {
    // The state once: working it out walks the hierarchy for canvas groups.
    const SelectionState now = state();
    const glm::vec4 target = TintFor(now);
    if (fadeDuration <= 0.0f) {
        tint_ = target;
    } else {
        // The largest change per channel this frame, a full 0..1 range taking fadeDuration. With
        // 0.08 and a frame of 0.016 the step is 0.2, so alpha going from 1 to 0.55 takes three
        // frames.
        const float step = Time::unscaledDeltaTime() / fadeDuration;
        for (int i = 0; i < 4; ++i) {
            const float d = target[i] - tint_[i];
            tint_[i] += std::clamp(d, -step, step);
        }
    }
    const bool pressed = now == SelectionState::Pressed;
    if (pressed != shownPressed_)
        AnimatePress(pressed);
}

void Selectable::ReadSelectableFields(const FieldReader& f) {
    interactable = f.Bool("interactable", interactable);
    normalColor = f.Color("normalColor", normalColor);
    pressedColor = f.Color("pressedColor", pressedColor);
    disabledColor = f.Color("disabledColor", disabledColor);
    fadeDuration = f.Float("fadeDuration", fadeDuration);
    pressedScale = f.Float("pressedScale", pressedScale);
}

}  // namespace engine::ui
