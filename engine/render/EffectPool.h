#pragma once
// A pool of effect objects (particle bursts and the like) so that frequent effects reuse their
// objects instead of building new ones each time. An object is free again once it is inactive:
// an emitter with `deactivateWhenDone` frees itself when its last particle dies, and Release
// frees one at once. Objects destroyed by someone else (a scene unload) simply leave the pool.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Transform;

class EffectPool {
public:
    // Makes one new effect object under `parent` (it may start inactive or active).
    using Factory = std::function<GameObject&(Transform* parent)>;

    explicit EffectPool(Factory factory, Transform* parent = nullptr);

    // A free object placed at `position` and activated (its OnEnable calls run), made with the
    // factory when none is free.
    GameObject& Spawn(const glm::vec3& position,
                      const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    void Release(GameObject& object);

    size_t size();
    size_t activeCount();

private:
    void DropDestroyed();

    Factory factory_;
    Handle<GameObject> parent_;
    bool hasParent_ = false;
    std::vector<Handle<GameObject>> objects_;
};

}  // namespace engine
