// The transform shortcuts of Tweens.h.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/JumpDriver.h"
#include "engine/tween/PunchDriver.h"
#include "engine/tween/RotationDriver.h"
#include "engine/tween/TweenFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueDriver.h"

namespace engine::Tweens {
namespace {

// Getter and setter in one: each serves as both std::function a driver takes.
struct LocalPosition {
    Transform* t;
    glm::vec3 operator()() const { return t->LocalPosition(); }
    void operator()(glm::vec3 p) const { t->SetLocalPosition(p); }
};
struct WorldPosition {
    Transform* t;
    glm::vec3 operator()() const { return t->Position(); }
    void operator()(glm::vec3 p) const { t->SetPosition(p); }
};
struct LocalScale {
    Transform* t;
    glm::vec3 operator()() const { return t->LocalScale(); }
    void operator()(glm::vec3 s) const { t->SetLocalScale(s); }
};
// Reads and writes plain degrees, so a punch offset is added angle by angle, with no quaternion in
// between.
struct LocalEuler {
    Transform* t;
    glm::vec3 operator()() const { return t->LocalEulerAngles(); }
    void operator()(glm::vec3 degrees) const { t->SetLocalEulerAngles(degrees); }
};
// Moves one component of the local position (0 for x, 1 for y). Each write reads the position
// afresh and puts back the other two components as they are now, so a LocalMoveX and a LocalMoveY
// can run on one transform together.
struct LocalAxis {
    Transform* t;
    int axis;
    float operator()() const { return t->LocalPosition()[axis]; }
    void operator()(float v) const {
        glm::vec3 p = t->LocalPosition();
        p[axis] = v;
        t->SetLocalPosition(p);
    }
};

// The drivers hold the transform by reference; the link to its object is what keeps them from
// ever reaching a destroyed one.
Tween OnTransform(Transform& transform, std::unique_ptr<TweenDriver> driver, float duration) {
    // The target is the transform's address, so a kill by target must be given the transform,
    // while the link goes to its game object. A caller that chains its own SetLink replaces this
    // link and with it the protection described above.
    return NewTweener(std::move(driver), duration)
        .SetTarget(&transform)
        .SetLink(transform.gameObject());
}

// T is deduced from the end value: glm::vec3 for whole vectors, float for a single axis. The
// accessor is copied into both the getter and the setter, which is harmless because it holds just
// a pointer and perhaps an index.
template <class T, class Access>
Tween ValueOf(Transform& transform, Access access, T end, float duration) {
    return OnTransform(transform, std::make_unique<ValueDriver<T>>(access, access, end), duration);
}

// Access appears in no parameter, so callers must name it, and it has to be constructible from the
// transform's address alone. The duration is used twice: the driver derives its swing count from
// it, and the tweener takes it as the length to play.
template <class Access>
Tween PunchOf(Transform& transform, glm::vec3 punch, float duration, int vibrato,
              float elasticity) {
    const Access access{&transform};
    return OnTransform(
        transform,
        std::make_unique<PunchDriver>(access, access, punch, duration, vibrato, elasticity),
        duration);
}

// Unlike a punch, the driver needs no duration, since its hops are spaced by progress; more jumps
// in the same time are just quicker.
template <class Access>
Tween JumpOf(Transform& transform, glm::vec3 end, float power, int jumps, float duration) {
    const Access access{&transform};
    return OnTransform(transform, std::make_unique<JumpDriver>(access, access, end, power, jumps),
                       duration);
}

}  // namespace

Tween Move(Transform& transform, glm::vec3 world, float duration) {
    return ValueOf(transform, WorldPosition{&transform}, world, duration);
}

Tween LocalMove(Transform& transform, glm::vec3 local, float duration) {
    return ValueOf(transform, LocalPosition{&transform}, local, duration);
}

Tween LocalMoveX(Transform& transform, float x, float duration) {
    return ValueOf(transform, LocalAxis{&transform, 0}, x, duration);
}

Tween LocalMoveY(Transform& transform, float y, float duration) {
    return ValueOf(transform, LocalAxis{&transform, 1}, y, duration);
}

Tween Scale(Transform& transform, glm::vec3 scale, float duration) {
    return ValueOf(transform, LocalScale{&transform}, scale, duration);
}

// Sets all three axes to the same value through the vector overload, so a non-uniform scale ends
// up uniform.
Tween Scale(Transform& transform, float uniform, float duration) {
    return Scale(transform, glm::vec3(uniform), duration);
}

// The rotation driver takes the transform itself instead of an accessor, because it chooses
// between quaternions and Euler angles only when the start is captured.
Tween Rotate(Transform& transform, glm::vec3 worldDegrees, float duration) {
    return OnTransform(transform,
                       std::make_unique<RotationDriver>(transform, Space::World, worldDegrees),
                       duration);
}

Tween LocalRotate(Transform& transform, glm::vec3 localDegrees, float duration) {
    return OnTransform(transform,
                       std::make_unique<RotationDriver>(transform, Space::Local, localDegrees),
                       duration);
}

// The offset is added to the local position, so it follows the parent's axes.
Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                    float elasticity) {
    return PunchOf<LocalPosition>(transform, punch, duration, vibrato, elasticity);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 first swings out to 1.2.
Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                 float elasticity) {
    return PunchOf<LocalScale>(transform, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& transform, glm::vec3 punchDegrees, float duration, int vibrato,
                    float elasticity) {
    return PunchOf<LocalEuler>(transform, punchDegrees, duration, vibrato, elasticity);
}

// The hop is added to the world y.
Tween Jump(Transform& transform, glm::vec3 world, float power, int jumps, float duration) {
    return JumpOf<WorldPosition>(transform, world, power, jumps, duration);
}

// The hop is added to the local y, so under a tilted parent it leans with the parent.
Tween LocalJump(Transform& transform, glm::vec3 local, float power, int jumps, float duration) {
    return JumpOf<LocalPosition>(transform, local, power, jumps, duration);
}

}  // namespace engine::Tweens
