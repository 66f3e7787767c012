/*
 * Owns the root objects of one scene and hands that ownership in and out. AddRoot and TakeRoot
 * keep each object's scene pointer in step with the list holding it, while path lookup picks a
 * root here and leaves deeper levels to its Transform.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because deleting the roots needs the complete GameObject type, which the header
// only forward-declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    // "Canvas/Hud" splits into "Canvas" and "Hud". A matching root without that child does not end
    // the search, since a later root may share its name.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->transform_.parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& root) { return root.get() == &object; });
    if (it == roots_.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the object along with its slot.
    std::unique_ptr<GameObject> taken = std::move(*it);
    roots_.erase(it);
    taken->scene_ = nullptr;
    return taken;
}

}  // namespace engine
