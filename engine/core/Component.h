#pragma once
// Behaviour attached to a game object. The engine calls, in this order:
//   Awake        once, when the component exists and its object is first active (after a
//                template's fields and links have been read);
//   OnEnable     every time it becomes enabled and active in the hierarchy;
//   Start        once, before its first Update or FixedUpdate;
//   FixedUpdate  every fixed step; Update every frame; LateUpdate after all Updates;
//   OnDisable    every time it stops being enabled and active, and before OnDestroy;
//   OnDestroy    once, when it or its object is destroyed.
// Trigger calls come from the physics step for colliders on the same object.

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return active_; }

    template <class T>
    T* GetComponent() const;

    // Runs `routine` now until its first wait; it then resumes from the engine loop. It is stopped
    // when this component is disabled or destroyed, and a routine started on an inactive
    // component does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The last call a component hears as it is destroyed, whether or not it ever woke (OnDestroy
    // only reaches components that were awake): for undoing what callers did to it from outside
    // its own life, such as a view shown, and so subscribed, inside a hierarchy that never
    // became active.
    virtual void OnRemoved() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The application went to the background (true) or came back to the foreground (false):
    // a phone app leaving for another app or a full-screen advertisement, or the window losing
    // and regaining focus. Heard by enabled, started components (Engine::SetApplicationPaused).
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    // Runs the enable or disable call when the combined state changes.
    void RefreshActive();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;  // last state told to the component through OnEnable / OnDisable
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    int updateSlot_ = -1;  // index in the engine's list of enabled components
};

}  // namespace engine

// Components nearly always need their object; GameObject.h also defines GetComponent above.
#include "engine/core/GameObject.h"
