/*
 * Turns the frame's touch points and mouse state into finger samples, keeping a table from touch
 * id to finger number between polls. Poll reads that table while handling the touches, then
 * replaces it with those still down, so a number is freed after the poll in which its touch ends.
 * If touch 7 holds 0 and ends in the frame touch 9 begins, 9 gets 1, and finger 0 lifts instead of
 * jumping to 9's position.
 */
#include "engine/input/RawInputFingers.h"

#include <algorithm>

#include "engine/input/Finger.h"
#include "engine/input/RawInput.h"

namespace engine {

int RawInputFingers::IndexFor(long long touch) {
    for (const Numbered& n : numbers_) {
        if (n.touch == touch)
            return n.index;
    }
    int index = 0;
    while (std::any_of(numbers_.begin(), numbers_.end(),
                       [&](const Numbered& n) { return n.index == index; }))
        ++index;
    numbers_.push_back({touch, index});
    return index;
}

void RawInputFingers::Poll(std::vector<FingerSample>& samples) {
    std::vector<Numbered> stillDown;
    for (const TouchPoint& touch : input_.touches()) {
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        const bool seenBefore = std::any_of(numbers_.begin(), numbers_.end(),
                                            [&](const Numbered& n) { return n.touch == touch.id; });
        // An ended finger was already lifted for the touch layer by not being reported, unless
        // it never was reported: then it shows for this one frame.
        if (ended && seenBefore)
            continue;
        const int index = IndexFor(touch.id);
        samples.push_back({FingerKind::Touch, index, touch.position});
        if (!ended)
            stillDown.push_back({touch.id, index});
    }
    numbers_ = std::move(stillDown);

    // A click pressed and released between two frames is no longer held, but its down edge still
    // yields one mouse sample.
    const bool held =
        input_.GetButton(PointerButton::Left) || input_.GetButtonDown(PointerButton::Left);
    if (held)
        samples.push_back({FingerKind::Mouse, Finger::kMouseIndex, input_.pointerPosition()});
    else if (input_.pointerPresent())
        samples.push_back({FingerKind::Mouse, Finger::kHoverIndex, input_.pointerPosition()});
}

}  // namespace engine
