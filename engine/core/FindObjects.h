#pragma once
// Finding components across the loaded scenes, and the "one per scene" components that game code
// reaches through a static call (the haptics tap, the boss controller): the instance registers
// itself when created and is otherwise looked up among the scenes' objects on first use.

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The first active object with this tag in any loaded scene; null when there is none.
inline GameObject* FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().scenes().ForEachRoot([&](GameObject& root) {
        if (found)
            return;
        root.VisitTree(false, [&](GameObject& go) {
            if (go.CompareTag(tag))
                found = &go;
            return !found;
        });
    });
    return found;
}

// The first T in any loaded scene, in scene and hierarchy order; null when there is none.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Engine::Current().scenes().ForEachRoot([&](GameObject& root) {
        if (!found)
            found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <class T>
class SceneInstance {
public:
    void Register(T& component) { instance_ = &component; }
    void Unregister(const T& component) {
        if (instance_.Get() == &component)
            instance_ = nullptr;
    }
    // The registered instance, else the first one found (inactive ones included).
    T* Get() {
        if (!instance_)
            instance_ = FindObjectOfType<T>(true);
        return instance_.Get();
    }

private:
    Handle<T> instance_;
};

}  // namespace engine
