/*
 * Turns scene requests into queued operations and carries them out at the end of the frame.
 * LoadScene and UnloadSceneAsync only append to a queue; EndOfFrame drains it through Apply, which
 * destroys old scenes and runs the registered builder for new ones. While a builder runs,
 * building_ redirects CreationScene to the scene being filled. Objects moved to the persistent
 * scene sit outside the loaded list, so a single load does not touch them.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // There is always an active scene, so that objects made before any load have a home.
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

Scene& SceneManager::CreationScene() {
    if (building_)
        return *building_;
    if (!active_) {
        loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
        active_ = loaded_.back().get();
    }
    return *active_;
}

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    registrations_.push_back({std::move(name), buildIndex, std::move(builder)});
}

void SceneManager::RegisterTemplate(std::string name, int buildIndex, std::string templateName) {
    // The scene argument goes unused because Apply has already made that scene the one
    // CreationScene returns.
    Register(std::move(name), buildIndex, [templateName](Scene&) {
        if (!Instantiate(templateName))
            Log::Error("scene content '" + templateName + "' is missing");
    });
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return FindRegistration(name) != nullptr;
}

const SceneManager::Registration* SceneManager::FindRegistration(std::string_view name) const {
    // The first registration wins when a name was registered twice.
    for (const Registration& r : registrations_) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Checked before queuing because Apply uses the registration without testing it; registrations
    // are never removed, so the name still resolves then.
    if (!FindRegistration(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return;
    }
    queued_.push_back({Operation::Load, std::string(name), mode, {}});
}

// The name is not looked up until Apply runs. If no such scene is loaded by then, a warning is
// logged and the callback is dropped.
void SceneManager::UnloadSceneAsync(std::string_view name, std::function<void()> completed) {
    queued_.push_back(
        {Operation::Unload, std::string(name), LoadSceneMode::Single, std::move(completed)});
}

void SceneManager::UnloadSceneAsync(int buildIndex, std::function<void()> completed) {
    if (Scene* scene = GetSceneByBuildIndex(buildIndex)) {
        // The index is turned into a name now, so the end of the frame unloads the first loaded
        // scene bearing that name.
        UnloadSceneAsync(scene->name(), std::move(completed));
    } else {
        Log::Warning("UnloadSceneAsync: no loaded scene with build index " +
                     std::to_string(buildIndex));
    }
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene)
        return false;
    // Only scenes in the loaded list qualify, so the persistent scene is refused.
    for (const auto& s : loaded_) {
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : loaded_) {
        if (s->name() == name)
            return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : loaded_) {
        if (s->buildIndex() == buildIndex)
            return s.get();
    }
    return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.name() + "'");
        return;
    }
    Scene* from = object.scene();
    if (!from || from == persistent_.get())
        return;
    // Ownership passes straight from one root list to the other, and AddRoot then points the
    // object at its new scene.
    persistent_->AddRoot(from->TakeRoot(object));
}

GameObject* SceneManager::Find(std::string_view path) const {
    for (const auto& scene : loaded_) {
        if (GameObject* found = scene->Find(path))
            return found;
    }
    return persistent_->Find(path);
}

void SceneManager::EndOfFrame() {
    // Completions queued last frame run now: the unload they report finished a frame ago.
    std::vector<std::function<void()>> completions = std::move(completions_);
    completions_.clear();
    // The queue is taken out before it is applied, so a load or unload requested by a builder or
    // an unload listener waits for the next frame. Callbacks that Apply adds likewise land in the
    // emptied completions_: an unload applied at the end of frame 10 reports at the end of frame
    // 11, after that frame's own operations.
    std::vector<Operation> queued = std::move(queued_);
    queued_.clear();
    for (Operation& op : queued) Apply(op);
    for (auto& completed : completions) {
        if (completed)
            completed();
    }
}

void SceneManager::Apply(Operation& op) {
    if (op.kind == Operation::Unload) {
        Scene* scene = GetSceneByName(op.name);
        if (!scene) {
            Log::Warning("UnloadSceneAsync: scene '" + op.name + "' is not loaded");
            return;
        }
        Unload(*scene);
        completions_.push_back(std::move(op.completed));
        return;
    }
    const Registration* registration = FindRegistration(op.name);
    // The old scenes go before the new one is added, otherwise this loop would unload it too.
    if (op.mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) Unload(*loaded_.front());
    }
    loaded_.push_back(std::make_unique<Scene>(registration->name, registration->buildIndex));
    Scene* scene = loaded_.back().get();
    // An additive load also becomes active when an earlier unload left no scene loaded.
    if (op.mode == LoadSceneMode::Single || !active_)
        active_ = scene;
    Scene* previousBuilding = building_;
    // Set only around the builder, so its new roots land in this scene even when an additive load
    // leaves another one active.
    building_ = scene;
    registration->builder(*scene);
    building_ = previousBuilding;
}

void SceneManager::Unload(Scene& scene) {
    // Cleared first, so code that runs while the objects are destroyed already sees isLoaded() as
    // false, although the scene can still be found by name. The loop below relies on DestroyNow
    // removing the root from the scene.
    scene.loaded_ = false;
    while (scene.RootCount() > 0) engine_.DestroyNow(scene.Root(scene.RootCount() - 1));
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    // Held here so the scene outlives its removal from the list: listeners get a valid but empty
    // Scene, which is freed when this method returns.
    std::unique_ptr<Scene> owned = std::move(*it);
    loaded_.erase(it);
    // The oldest remaining scene takes over. With none left active_ becomes null, and
    // CreationScene makes a new "Untitled" scene on demand.
    if (active_ == &scene)
        active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    sceneUnloaded_.Fire(*owned);
}

// Persistent objects go last, so they still exist while the loaded scenes are torn down. The
// persistent scene itself stays, emptied, and fires no unload notification.
void SceneManager::UnloadAll() {
    while (!loaded_.empty()) Unload(*loaded_.front());
    while (persistent_->RootCount() > 0) {
        engine_.DestroyNow(persistent_->Root(persistent_->RootCount() - 1));
    }
}

}  // namespace engine
