/*
 * Steps a pin's growth, height and slide with plain timers. Pick starts a rise and drops any
 * slide, SlideTo starts a slide, and repeated Advance calls carry the pin through sliding and
 * lowering to Down, reporting in Step what changed.
 */
#include "game/features/pin/PinMotion.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/tween/Ease.h"

namespace {

float OutQuad(float t) {
    return engine::Evaluate(engine::Ease::OutQuad, t);
}

}  // namespace

bool PinMotion::Pick(float liftOffset) {
    const bool onItsWay = way != Way::None;
    way = Way::None;
    grown_ = 0.0f;
    scale = 1.0f;
    risen_ = 0.0f;
    // Starting from the present height keeps a pin caught on its way down from jumping.
    riseFrom_ = height;
    riseTo_ = liftOffset;
    return onItsWay;
}

float PinMotion::SlideTo(const glm::vec3& start, const glm::vec3& slot) {
    from_ = start;
    to_ = slot;
    position = start;
    slideSeconds_ = glm::distance(start, slot) / kSlideSpeed;
    seconds_ = 0.0f;
    way = Way::Sliding;
    return slideSeconds_;
}

PinMotion::Step PinMotion::Advance(float dt, bool held) {
    Step step;
    if (held) {
        grown_ = std::min(1.0f, grown_ + dt / kGrowSeconds);
        scale = glm::mix(1.0f, kHeldScale, OutQuad(grown_));
        step.scaled = true;
    } else if (grown_ > 0.0f) {
        grown_ = 0.0f;
        scale = 1.0f;
        step.scaled = true;
    }
    if (risen_ < 1.0f) {
        risen_ = std::min(1.0f, risen_ + dt / kLiftSeconds);
        height = glm::mix(riseFrom_, riseTo_, OutQuad(risen_));
        step.lifted = true;
    }
    if (way == Way::Sliding) {
        seconds_ += dt;
        // A slide of no length would divide by zero, so it counts as finished and lands in its
        // first step.
        const float t = slideSeconds_ > 0.0f ? std::min(1.0f, seconds_ / slideSeconds_) : 1.0f;
        position = glm::mix(from_, to_, OutQuad(t));
        step.slid = true;
        if (t >= 1.0f) {
            step.landed = true;
            way = Way::Lowering;
            seconds_ = 0.0f;
            // Ends a rise the slide outran, which would otherwise go on writing height during the
            // lowering: a slide of 0.6 units takes 0.05 seconds, half the lift's 0.1.
            risen_ = 1.0f;
            lowerFrom_ = height;
        }
    } else if (way == Way::Lowering) {
        seconds_ += dt;
        const float t = std::min(1.0f, seconds_ / kLiftSeconds);
        height = lowerFrom_ * (1.0f - t);
        step.lifted = true;
        if (t >= 1.0f)
            way = Way::Down;
    }
    return step;
}
