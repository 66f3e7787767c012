/*
 * Drives the game frame by frame. Tick reads the clock, runs the fixed steps that are due, then
 * the frame phases of components and systems, and removes destroyed objects before rendering.
 * Components enter and leave the enabled list through ComponentEnabled and ComponentDisabled, and
 * get Start from a separate queue before their first update. Destruction is queued too and carried
 * out by FlushDestroyed, so objects do not vanish in the middle of a phase.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

Engine* current = nullptr;

// More fixed steps than this in one frame means the game cannot keep up; drop the backlog rather
// than spiral (each step would make the next frame longer still).
constexpr int kMaxFixedStepsPerFrame = 8;
// Frame times are sums of floating-point steps; treat a step due within this margin as due.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Engine::Engine(Clock& clock) : clock_(clock), lastClock_(clock.Now()) {
    assert(current == nullptr && "only one Engine at a time");
    current = this;
    routines_ = std::make_unique<RoutineScheduler>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Objects go first, while the scheduler still exists: disabling a component calls
    // routines_->StopAll. current stays set until the end because RefreshActive needs
    // Engine::Current().
    scenes_->UnloadAll();
    FlushDestroyed();
    routines_.reset();
    // Systems may hold components' data; they go after every object, the newest first, so that
    // none outlives one it was made on top of (the renderer goes before the window whose GL
    // context it draws with).
    systemOrder_.clear();
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it)
        for (auto& [type, system] : systems_)
            if (system.get() == *it)
                system.reset();
    creationOrder_.clear();
    systems_.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no Engine exists");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    creationOrder_.push_back(raw);
    systemOrder_.push_back(raw);
    // Stable, so systems with equal Order() run in the order they were added.
    std::stable_sort(
        systemOrder_.begin(), systemOrder_.end(),
        [](const EngineSystem* a, const EngineSystem* b) { return a->Order() < b->Order(); });
}

template <class Phase>
void Engine::ForEachSystem(Phase&& phase) {
    // The walk uses a copy because a system added during a phase re-sorts systemOrder_; the
    // newcomer joins at the next phase.
    phaseSystems_ = systemOrder_;
    for (EngineSystem* system : phaseSystems_) phase(*system);
}

void Engine::Tick() {
    const double now = clock_.Now();
    // A long stall counts as at most maximumDeltaTime of game time, though unscaledTime below
    // still follows the clock in full.
    const double realDelta = std::clamp(now - lastClock_, 0.0, double{time_.maximumDeltaTime});
    lastClock_ = now;
    ++time_.frameCount;
    time_.unscaledTime = now;
    time_.unscaledDeltaTime = static_cast<float>(realDelta);
    time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);

    ForEachSystem([](EngineSystem& s) { s.Input(); });

    time_.time += time_.deltaTime;
    int steps = 0;
    // Steps catch up with game time and the remainder carries over: with steps of 0.02, fixedTime
    // 0 and time 0.05, two steps run and 0.01 is left for later. With timeScale 0 time stands
    // still, so no new step comes due, yet Update still runs.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kTimeEpsilon) {
        if (++steps > kMaxFixedStepsPerFrame) {
            // Reached when a ninth step is due: fixedTime jumps to the present and the missed
            // steps are never run.
            time_.fixedTime = time_.time;
            break;
        }
        time_.fixedTime += time_.fixedDeltaTime;
        RunFixedStep();
    }

    RunPendingStarts();
    ForEachEnabled([](Component& c) { c.Update(); });
    routines_->AfterFrame();
    ForEachSystem([](EngineSystem& s) { s.Frame(); });
    ForEachEnabled([](Component& c) { c.LateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.LateFrame(); });

    FlushDestroyed();
    scenes_->EndOfFrame();
    // A second flush removes what was queued during EndOfFrame before Render runs.
    FlushDestroyed();

    ForEachSystem([](EngineSystem& s) { s.Render(); });
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_)
        return;
    applicationPaused_ = paused;
    ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::RunFixedStep() {
    time_.inFixedStep = true;
    RunPendingStarts();
    ForEachEnabled([](Component& c) { c.FixedUpdate(); });
    const float step = time_.fixedDeltaTime;
    ForEachSystem([step](EngineSystem& s) { s.FixedStep(step); });
    // Cleared before the routines resume, so they see the flag as false.
    time_.inFixedStep = false;
    routines_->AfterFixedStep();
}

void Engine::RunPendingStarts() {
    // Start may enable more components; keep going until none is waiting.
    while (!pendingStart_.empty()) {
        std::vector<Handle<Component>> batch = std::move(pendingStart_);
        // A moved-from vector has no guaranteed contents, and Start may add to this queue while
        // the batch runs.
        pendingStart_.clear();
        for (const Handle<Component>& handle : batch) {
            Component* c = handle.Get();
            // A component switched off and on again before its Start is queued twice; started_
            // keeps the second entry from starting it again. One that is inactive now is dropped
            // here and queued again when next enabled.
            if (c && c->active_ && !c->started_) {
                c->started_ = true;
                c->Start();
            }
        }
    }
}

template <class Call>
void Engine::ForEachEnabled(Call&& call) {
    // Counts nested walks, because compacting moves entries and must wait until the outermost walk
    // ends.
    ++iterating_;
    // Components enabled during the walk are appended past `count` and wait for the next phase.
    const size_t count = enabled_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, since a call may grow the vector and move its storage. The
        // entry is null if the component was disabled earlier in this walk.
        Component* c = enabled_[i];
        if (c && c->started_ && !c->destroyPending_ && !c->owner_->destroyPending_)
            call(*c);
    }
    --iterating_;
    if (iterating_ == 0 && enabledHoles_ > 0)
        CompactEnabled();
}

// Closes the gaps in place, keeping the order: [A, null, C] becomes [A, C], and C's updateSlot_
// goes from 2 to 1.
void Engine::CompactEnabled() {
    size_t kept = 0;
    for (Component* c : enabled_) {
        if (!c)
            continue;
        c->updateSlot_ = static_cast<int>(kept);
        enabled_[kept++] = c;
    }
    enabled_.resize(kept);
    enabledHoles_ = 0;
}

void Engine::ComponentEnabled(Component& c) {
    if (c.updateSlot_ < 0) {
        c.updateSlot_ = static_cast<int>(enabled_.size());
        enabled_.push_back(&c);
    }
    if (!c.started_)
        pendingStart_.emplace_back(&c);
}

void Engine::ComponentDisabled(Component& c) {
    if (c.updateSlot_ >= 0) {
        // The slot is emptied rather than erased, so a walk in progress neither skips nor repeats
        // the components after it.
        enabled_[static_cast<size_t>(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        ++enabledHoles_;
        if (iterating_ == 0)
            CompactEnabled();
    }
    routines_->StopAll(c.Id());
}

void Engine::QueueDestroy(GameObject& object) {
    destroyObjects_.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
    destroyComponents_.emplace_back(&component);
}

void Engine::DestroyNow(GameObject& object) {
    // The tree is marked before callbacks run, so ForEachEnabled passes over it. Systems hear of
    // each visited object after its destroy callbacks but while it still exists.
    object.MarkDestroyPending();
    object.RunDestroyCallbacks();
    object.VisitTree(true, [this](GameObject& go) {
        for (EngineSystem* system : systemOrder_) system->ObjectDestroyed(go);
        return true;
    });
    object.RetireTree();
    // Removing the object from its parent's children, or from the scene's roots, releases the
    // owning pointer, so object must not be used afterwards.
    if (Transform* parent = object.transform().Parent()) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == &object; });
        if (it != siblings.end())
            siblings.erase(it);
    } else if (Scene* scene = object.scene_) {
        scene->TakeRoot(object).reset();
    }
}

void Engine::FlushDestroyed() {
    // OnDestroy may destroy more; loop until nothing is queued.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // The queue is moved out first because the callbacks below may add to it; new entries wait
        // for the next pass.
        std::vector<Handle<Component>> components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Handle<Component>& handle : components) {
            Component* c = handle.Get();
            if (!c)
                continue;
            // For a component marked destroyPending_ this delivers OnDisable if it was active, so
            // that it comes before OnDestroy.
            c->RefreshActive();
            if (c->awoken_)
                c->OnDestroy();
            c->OnRemoved();
            c->Retire();
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(),
                                   [c](const auto& owned) { return owned.get() == c; });
            if (it != list.end())
                list.erase(it);
        }
        std::vector<Handle<GameObject>> objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* go = handle.Get())
                DestroyNow(*go);
        }
    }
}

}  // namespace engine
