/*
 * Turns changes of a component's enabled flag, its object's activity and its pending destruction
 * into Awake, OnEnable and OnDisable calls, and ties its routines to its id so the engine can stop
 * them together.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    RefreshActive();
}

void Component::RefreshActive() {
    const GameObject& go = *owner_;
    if (go.constructing_)
        return;
    const bool objectActive = go.activeInHierarchy_ && !destroyPending_;
    if (objectActive && !awoken_) {
        // Set before the call, so a RefreshActive reached from inside Awake does not wake it
        // twice.
        awoken_ = true;
        Awake();
    }
    // Awake may have switched things off; look again.
    const bool active = enabled_ && go.activeInHierarchy_ && !destroyPending_;
    if (active == active_)
        return;
    // Stored before the callbacks: OnEnable may already start routines, while StartRoutine in
    // OnDisable returns an empty handle.
    active_ = active;
    Engine& engine = Engine::Current();
    if (active) {
        engine.ComponentEnabled(*this);
        OnEnable();
    } else {
        engine.ComponentDisabled(*this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!active_)
        return {};
    return Engine::Current().routines().Start(std::move(routine), Id());
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine::Current().routines().StopAll(Id());
}

}  // namespace engine
