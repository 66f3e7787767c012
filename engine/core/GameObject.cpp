#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& created =
        Place(std::unique_ptr<GameObject>(new GameObject(std::move(name))), parent);
    created.RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    return created;
}

GameObject& GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& ref = *object;
    if (parent) {
        object->transform_.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Engine::Current().scenes().CreationScene().AddRoot(std::move(object));
    }
    return ref;
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->Parent()) t = t->Parent();
    return t->gameObject().scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    const Transform* parent = transform_.Parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    ref.RefreshActive();
}

void GameObject::RefreshActive(bool parentActive) {
    if (constructing_)
        return;
    // First the whole subtree's state, then the components' calls, object by object, parents
    // first: an Awake or OnEnable sees every object of the tree as it will be (a level's root
    // finds its ropes among its children in its Awake).
    std::vector<Handle<GameObject>> changed;
    CollectActiveChanges(parentActive, changed);
    for (const Handle<GameObject>& object : changed) {
        GameObject* go = object.Get();
        if (!go)
            continue;
        // Index loop: a callback may add components while we walk.
        for (size_t i = 0; i < go->components_.size(); ++i) go->components_[i]->RefreshActive();
    }
}

void GameObject::CollectActiveChanges(bool parentActive, std::vector<Handle<GameObject>>& changed) {
    if (constructing_)
        return;
    const bool active = activeSelf_ && parentActive && !destroyPending_;
    if (active == activeInHierarchy_ && !active)
        return;
    activeInHierarchy_ = active;
    changed.emplace_back(this);
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->CollectActiveChanges(activeInHierarchy_, changed);
}

void GameObject::MarkDestroyPending() {
    destroyPending_ = true;
    for (auto& child : transform_.children_) child->MarkDestroyPending();
}

void GameObject::RunDestroyCallbacks() {
    // Disable the whole subtree first (parents before children), then tell every component that
    // was ever awake that it is going, and every component at all that it is removed.
    RefreshActive(false);
    VisitTree(true, [](GameObject& go) {
        for (size_t i = 0; i < go.components_.size(); ++i) {
            Component& c = *go.components_[i];
            if (c.awoken_)
                c.OnDestroy();
            c.OnRemoved();
        }
        return true;
    });
}

void GameObject::RetireTree() {
    for (auto& component : components_) component->Retire();
    for (auto& child : transform_.children_) child->RetireTree();
    Retire();
}

void Destroy(GameObject* object) {
    if (!object || object->destroyPending_)
        return;
    object->MarkDestroyPending();
    Engine::Current().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || component->destroyPending_)
        return;
    component->destroyPending_ = true;
    Engine::Current().QueueDestroy(*component);
}

}  // namespace engine
