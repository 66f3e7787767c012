#pragma once
// What a pin does by itself, a fixed step at a time: held, it grows a little and rises over the
// board; let go, it slides to its slot, easing out, and comes down into it. Plain data: the pin's
// controller steps it before the ropes are stepped, so that its rope's end travels with the pin,
// and puts the pin where it says.

#include <glm/vec3.hpp>

struct PinMotion {
    // A held pin grows to kHeldScale over kGrowSeconds and rises over kLiftSeconds; a dropped one
    // slides at kSlideSpeed world units a second, then comes down over kLiftSeconds.
    static constexpr float kHeldScale = 1.1f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kLiftSeconds = 0.1f;
    static constexpr float kSlideSpeed = 12.0f;

    // The way into a slot, once the pin is let go; Down: it has just come to rest.
    enum class Way { None, Sliding, Lowering, Down };

    // What a step changed.
    struct Step {
        bool scaled = false;  // `scale` is new
        bool lifted = false;  // `height` is new
        bool slid = false;    // `position` is new
        bool landed = false;  // the slide reached the slot; the pin comes down from the next step
    };

    // A finger takes the pin where it is: it rises to `liftOffset` from the height it has, and a
    // way into a slot under way is given up (returns whether there was one).
    bool Pick(float liftOffset);
    // Let go at `start`, it slides to `slot`. Returns the slide's length in seconds.
    float SlideTo(const glm::vec3& start, const glm::vec3& slot);
    Step Advance(float dt, bool held);

    float scale = 1.0f;
    float height = 0.0f;  // over the resting heights of the rope point and the model
    glm::vec3 position{0.0f};
    Way way = Way::None;

private:
    float grown_ = 0.0f;  // of the growth, 0 to 1
    float risen_ = 1.0f;  // of the rise, 0 to 1
    float riseFrom_ = 0.0f;
    float riseTo_ = 0.0f;
    float seconds_ = 0.0f;  // into the slide or the lowering
    float slideSeconds_ = 0.0f;
    glm::vec3 from_{0.0f};
    glm::vec3 to_{0.0f};
    float lowerFrom_ = 0.0f;
};
