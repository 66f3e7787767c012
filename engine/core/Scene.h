#pragma once
// Scenes: named sets of root objects, loaded alone or on top of each other (SceneManager.h).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    size_t RootCount() const { return roots_.size(); }
    GameObject& Root(size_t index) const { return *roots_[index]; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The first object, active or not, whose path from a root is `path` ("Canvas/Hud").
    GameObject* Find(std::string_view path) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Engine;

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
