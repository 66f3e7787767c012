#pragma once
// The engine loop and its registry of systems (Game Loop and Service Locator).
//
// One Engine exists at a time; it installs itself as Engine::Current() on construction. A frame:
//   1. systems' Input               (fingers, window events)
//   2. fixed steps, 0..N of them:   pending Starts, FixedUpdate, systems' FixedStep (physics,
//                                   rope solver), routines waiting for a fixed step
//   3. pending Starts, Update
//   4. routines, systems' Frame     (tweens, delayed calls)
//   5. LateUpdate, systems' LateFrame
//   6. end of frame: deferred destruction, scene loads and unloads
//   7. systems' Render
// Objects created during a frame get their Start at the next phase that runs Starts.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class SceneManager;
class RoutineScheduler;

// A service driven by the loop. Override the phases you need.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within a phase; systems of equal order run in creation order.
    virtual int Order() const { return 0; }
    virtual void Input() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Frame() {}
    virtual void LateFrame() {}
    virtual void Render() {}
    // Called when an object is destroyed, before its memory goes, for systems keeping indexes.
    virtual void ObjectDestroyed(GameObject& /*object*/) {}
};

class Engine {
public:
    explicit Engine(Clock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame, taking its length from the clock.
    void Tick();
    Clock& clock() { return clock_; }
    TimeState& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }

    // The system of type T, created on first use with T(Engine&) or T().
    template <class T>
    T& System() {
        auto it = systems_.find(typeid(T));
        if (it != systems_.end())
            return static_cast<T&>(*it->second);
        std::unique_ptr<T> created;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            created = std::make_unique<T>(*this);
        } else {
            created = std::make_unique<T>();
        }
        T& ref = *created;
        AddSystem(typeid(T), std::move(created));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Runs every deferred destruction now (the end-of-frame step); for tear-down and tests.
    void FlushDestroyed();
    // Asks the application to stop after this frame (the window's close, a script's end).
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The platform says the application went to the background or came back (the window's focus,
    // a phone's app switch, the scenario command `app`). Each change is told once to every
    // enabled component through OnApplicationPause; repeating the current state tells nothing.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

private:
    friend class Component;
    friend class GameObject;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    // Calls `phase` on every system. A system created during a phase joins from the next one, so
    // the walk never sees the order change under it.
    template <class Phase>
    void ForEachSystem(Phase&& phase);
    void RunFixedStep();
    void RunPendingStarts();
    template <class Call>
    void ForEachEnabled(Call&& call);
    void CompactEnabled();

    // Bookkeeping for components, called by Component.
    void ComponentEnabled(Component& c);
    void ComponentDisabled(Component& c);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    friend class SceneManager;
    // Destroys an object tree at once: OnDisable, OnDestroy, systems told, handles nulled, freed.
    void DestroyNow(GameObject& object);

    Clock& clock_;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;
    TimeState time_;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;

    std::vector<Component*> enabled_;  // null where a component left mid-iteration
    size_t enabledHoles_ = 0;
    int iterating_ = 0;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;

    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> creationOrder_;
    std::vector<EngineSystem*> systemOrder_;   // by Order(), then creation
    std::vector<EngineSystem*> phaseSystems_;  // the order as it stood when the phase began
};

}  // namespace engine
