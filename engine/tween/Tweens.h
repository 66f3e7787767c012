#pragma once
// Making tweens: delayed calls, tweens of any value through a getter and a setter, colour and
// alpha, transform shortcuts, punches, jumps and sequences; and stopping all tweens of a target.
//
//     Tweens::DelayedCall(1.5f, [this] { ShowFail(); }).SetUpdate(UpdateType::Real).SetLink(*this);
//     Tweens::Scale(highlight, 0.05f, 0.5f).SetRelative().SetEase(Ease::InOutSine)
//         .SetLoops(-1, LoopType::Yoyo);
//
// Everything made here lives in the current TweenManager (created in the current engine on first
// use) and starts playing in the next frame, reading its start value when its delay is over.
// Durations and delays below 0 count as 0; a tween of 0 seconds jumps to its end on its first
// frame.
//
// Colours are glm::vec4 (r, g, b, a in x, y, z, w). Color() and Fade() take a getter and a setter,
// so that anything holding a colour gets its shortcut in one line, next to that thing. For a
// material:
//
//     Tween Color(Material& m, glm::vec4 end, float seconds) {
//         return Tweens::Color([&m] { return m.color; }, [&m](glm::vec4 c) { m.color = c; },
//                              end, seconds)
//             .SetTarget(&m)
//             .SetLink(m.owner());  // the component or object whose end must stop the tween
//     }

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

namespace Tweens {

// Calls `call` after `delay` seconds (at the end of every cycle, if given loops).
Tween DelayedCall(float delay, std::function<void()> call);

// Tweens a value through a getter and a setter; the getter is read when the tween starts.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
         float duration);
Tween To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
         float duration);
Tween To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
         float duration);
// A value from `from` to `to`, handed to `onValue` every frame; nothing else is touched.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

// All four channels of a colour; only its alpha.
Tween Color(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
            float duration);
Tween Fade(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
           float duration);

// Transform shortcuts. Each one targets the transform (Tweens::Kill(&transform) stops it) and is
// linked to the transform's game object, so it dies with that object.
Tween Move(Transform& transform, glm::vec3 world, float duration);
Tween LocalMove(Transform& transform, glm::vec3 local, float duration);
Tween LocalMoveX(Transform& transform, float x, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);
Tween Scale(Transform& transform, glm::vec3 scale, float duration);
Tween Scale(Transform& transform, float uniform, float duration);
// Euler angles in degrees; see RotationDriver.h for how absolute and relative turns differ.
Tween Rotate(Transform& transform, glm::vec3 worldDegrees, float duration);
Tween LocalRotate(Transform& transform, glm::vec3 localDegrees, float duration);

// Punches of the local position, the scale and the local Euler angles: out by `punch` and back,
// with `vibrato` swings per second and swings back past the start scaled by `elasticity`
// (0 to 1). They always end where they began. See PunchDriver.h.
Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, glm::vec3 punchDegrees, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// Moves to `end` in `jumps` hops of height `power` along the up axis (of the world, or of the
// parent for LocalJump).
Tween Jump(Transform& transform, glm::vec3 world, float power, int jumps, float duration);
Tween LocalJump(Transform& transform, glm::vec3 local, float power, int jumps, float duration);

// An empty sequence, ready to be filled (Tween.h).
engine::Sequence Sequence();

// Kills every tween with this target (nested tweens go with their sequence only); with
// `complete`, each is played to its end first. Returns how many were killed.
int Kill(const void* target, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const void* target);

}  // namespace Tweens
}  // namespace engine
