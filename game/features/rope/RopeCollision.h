#pragma once
// The particle-contact untangle test: watches the solver's contacts every step and clears the
// rope once it has touched no other rope for `collisionTimeThreshold` seconds.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace engine {
class RopeSolver;
class RopeExtrudedRenderer;
}  // namespace engine
class PinMovementController;

class RopeCollision final : public engine::Component {
public:
    // Contacts closer than this join two ropes.
    static constexpr float kContactDistance = 0.01f;
    // A freed rope's pin moves onto the other over this long.
    static constexpr float kTravelSeconds = 0.25f;

    engine::Handle<engine::RopeSolver> solver;
    bool isColliding = true;
    bool collisionFree = false;
    float collisionTimeThreshold = 1.0f;
    float collisionTimer = 0.0f;
    engine::Handle<engine::RopeExtrudedRenderer> ropeExtrudedRenderer;
    std::vector<engine::Handle<PinMovementController>> pins;
    float pinClearScale = 0.2f;
    float pinClearDur = 0.25f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The step's contacts: the rope is in contact when any contact closer than
    // kContactDistance joins it to another rope. A step without such contacts changes nothing.
    void HandleContacts(engine::RopeSolver& ropeSolver);
    void ResetContact() { isColliding = false; }

private:
    void ClearRope();

    int contactToken_ = 0;
};
