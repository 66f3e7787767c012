/*
 * Hands out inactive objects again and calls the factory only when none is free. The list keeps
 * active and free objects together, and an object's own active flag is the only record of which it
 * is.
 */
#include "engine/render/EffectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

EffectPool::EffectPool(Factory factory, Transform* parent)
    : factory_(std::move(factory)),
      parent_(parent ? &parent->gameObject() : nullptr),
      hasParent_(parent != nullptr) {}

void EffectPool::DropDestroyed() {
    std::erase_if(objects_,
                  [](const Handle<GameObject>& h) { return !h || h->IsBeingDestroyed(); });
}

GameObject& EffectPool::Spawn(const glm::vec3& position, const glm::quat& rotation) {
    // Must come first: the loop below dereferences each handle without checking it.
    DropDestroyed();
    GameObject* free = nullptr;
    for (const Handle<GameObject>& h : objects_) {
        if (!h->activeSelf()) {
            free = h.Get();
            break;
        }
    }
    if (!free) {
        // If the parent has been destroyed since, the factory gets null rather than a dangling
        // pointer.
        Transform* parent = hasParent_ && parent_ ? &parent_->transform() : nullptr;
        free = &factory_(parent);
        // A new object placed before its first activation, so it starts where it is wanted.
        free->SetActive(false);
        objects_.emplace_back(free);
    }
    // Placed while still inactive, so that code run by the activation sees the new position and
    // rotation.
    free->transform().SetPosition(position);
    free->transform().SetRotation(rotation);
    free->SetActive(true);
    return *free;
}

void EffectPool::Release(GameObject& object) {
    object.SetActive(false);
}

size_t EffectPool::size() {
    DropDestroyed();
    return objects_.size();
}

size_t EffectPool::activeCount() {
    DropDestroyed();
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(),
                      [](const Handle<GameObject>& h) { return h->activeSelf(); }));
}

}  // namespace engine
