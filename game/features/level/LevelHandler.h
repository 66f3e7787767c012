#pragma once
// The root of every level template: the level's authored numbers (moves, reward, camera slot,
// boss time), the rope check cycle that runs after each settled pin move, and the guard against
// dragging a pin too fast.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
struct Finger;
class RopeActor;
}  // namespace engine

class RopeTrigger;

class LevelHandler final : public engine::Component {
public:
    // A finger faster than this (world units per second) sends the held pin back.
    static constexpr float kMaxFingerSpeed = 90.0f;

    float fingerVelocity = 0.0f;
    glm::vec3 _previousTouch{0.0f};
    engine::Handle<engine::Camera> camMain;
    bool isFingerDown = false;
    std::vector<engine::Handle<engine::RopeActor>> ropes;
    int levelReward = 11;
    int slotIndex = 1;
    // Whether the template names its slot set: a boss level always stands on `slotIndex`, a
    // normal or challenge level only when it names it (else on its mode's board).
    bool namesSlotSet = false;
    float time = 180.0f;
    int moves = 9999;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleFingerDown(const engine::Finger& finger);
    void HandleFingerUp(const engine::Finger& finger);
    void HandleFingerUpdate(const engine::Finger& finger);
    void CheckRopeCollision();
    void CheckRopeFreeCondition(RopeTrigger* ropeTrigger);

private:
    engine::Routine CheckRoutine();
    glm::vec3 FingerWorldPosition(const engine::Finger& finger) const;

    int fingerDownToken_ = 0;
    int fingerUpToken_ = 0;
    int fingerUpdateToken_ = 0;
};
