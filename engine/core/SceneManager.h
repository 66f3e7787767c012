#pragma once
// Scenes by name. A scene is registered once with a build index and a builder (code, or a template
// name); loading runs the builder into a fresh scene. Loads and unloads take effect at the end of
// the current frame, so the caller's own objects are never destroyed under it; an unload's
// completion callback runs in the frame after.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

class Engine;
class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using UnloadedListener = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(std::string name, int buildIndex, Builder builder);
    // A scene whose content is the template `templateName` instantiated at its root.
    void RegisterTemplate(std::string name, int buildIndex, std::string templateName);
    bool IsRegistered(std::string_view name) const;

    // Single: every loaded scene is unloaded (objects marked to survive are kept) and `name`
    // becomes the active scene. Additive: `name` is added; the active scene stays. Unknown names
    // log an error and do nothing.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadSceneAsync(std::string_view name, std::function<void()> completed = {});
    void UnloadSceneAsync(int buildIndex, std::function<void()> completed = {});

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    size_t sceneCount() const { return loaded_.size(); }
    Scene& GetSceneAt(size_t index) const { return *loaded_[index]; }

    // Where GameObject::Create puts new root objects: the scene being built, else the active one.
    // When nothing is loaded an empty "Untitled" scene is made for it.
    Scene& CreationScene();

    // Keeps a root object (and its children) alive across single loads.
    void DontDestroyOnLoad(GameObject& object);
    Scene& persistentScene() { return *persistent_; }

    // The scene-unloaded notification. Returns a token for RemoveSceneUnloaded.
    int AddSceneUnloaded(UnloadedListener listener) {
        return sceneUnloaded_.Add(std::move(listener));
    }
    void RemoveSceneUnloaded(int token) { sceneUnloaded_.Remove(token); }

    // The first object in any loaded scene (persistent included) with this path from a root.
    GameObject* Find(std::string_view path) const;
    // Calls visit for every root of every loaded scene, persistent one last.
    template <class Visit>
    void ForEachRoot(Visit&& visit) const {
        for (const auto& scene : loaded_) {
            for (size_t i = 0; i < scene->RootCount(); ++i) visit(scene->Root(i));
        }
        for (size_t i = 0; i < persistent_->RootCount(); ++i) visit(persistent_->Root(i));
    }

    // The end-of-frame step: applies queued loads and unloads, then runs completion callbacks
    // queued in the previous frame. Called by the Engine.
    void EndOfFrame();
    // Unloads everything now (engine tear-down).
    void UnloadAll();

private:
    struct Registration {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Operation {
        enum Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::function<void()> completed;
    };
    const Registration* FindRegistration(std::string_view name) const;
    void Apply(Operation& op);
    void Unload(Scene& scene);

    Engine& engine_;
    std::vector<Registration> registrations_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Operation> queued_;
    std::vector<std::function<void()>> completions_;
    Signal<Scene&> sceneUnloaded_;
};

}  // namespace engine
