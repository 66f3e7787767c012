#pragma once
// A named node of a scene: a transform, a set of components and children.
//
// Create objects through GameObject::Create or by instantiating a template (Template.h), and end
// them with engine::Destroy: destruction is deferred to the end of the frame, and every handle to
// the object or its components reads as null from then on.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under `parent`.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene this object belongs to (that of its root).
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    // True when this object and all its ancestors are active (and it is not being destroyed).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating calls Awake (first time) and OnEnable on the enabled components of this object and
    // of every descendant that becomes active, parents before children; deactivating calls
    // OnDisable in the same order.
    void SetActive(bool active);
    bool IsBeingDestroyed() const { return destroyPending_; }

    // Adds a component. Awake and OnEnable run at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()))
                return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()))
                found.push_back(typed);
        }
        return found;
    }
    // Depth-first from this object; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& go) {
            if (!found)
                found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](GameObject& go) {
            for (T* c : go.GetComponents<T>()) found.push_back(c);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->Parent()) {
            if (T* c = t->gameObject().GetComponent<T>())
                return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls visit(object) for this object and its descendants, depth first, parents first, while
    // it returns true. Inactive subtrees are skipped unless includeInactive.
    template <class Visit>
    bool VisitTree(bool includeInactive, Visit&& visit) {
        if (!includeInactive && !activeInHierarchy_)
            return true;
        if (!visit(*this))
            return false;
        for (size_t i = 0; i < transform_.ChildCount(); ++i) {
            if (!transform_.GetChild(i).gameObject().VisitTree(includeInactive, visit))
                return false;
        }
        return true;
    }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class TemplateInstantiator;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    explicit GameObject(std::string name);
    // Puts a new object under `parent` or at the root of the scene being built or active, without
    // running any lifecycle call.
    static GameObject& Place(std::unique_ptr<GameObject> object, Transform* parent);
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy for this subtree and runs the enable or disable calls.
    void RefreshActive(bool parentActive);
    void CollectActiveChanges(bool parentActive, std::vector<Handle<GameObject>>& changed);
    void MarkDestroyPending();
    void RunDestroyCallbacks();
    // Makes handles to this object, its components and its descendants read as null.
    void RetireTree();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    // While a template is being built, lifecycle calls wait until the whole tree and its links
    // exist.
    bool constructing_ = false;
    Scene* scene_ = nullptr;  // set on root objects only
    // The template this object is the root of, if any: a template is never built again inside a
    // copy of itself, which would go on without end.
    std::string template_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys an object (with its children and components) or a single component at the end of the
// frame. Calling it again, or on null, does nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
