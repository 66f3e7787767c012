#pragma once
// Length control: the rope's rest length follows the distance between its two end colliders
// (its pins) plus a little slack, within 1.5 to 3.5, so ropes neither sag into heaps nor pull
// tight when a pin moves closer or farther.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RopeActor;
class RopeCursor;
}  // namespace engine

class RopeLength final : public engine::Component {
public:
    engine::Handle<engine::RopeCursor> cursor;
    engine::Handle<engine::RopeActor> rope;
    float minLength = 1.5f;
    float maxLength = 3.5f;
    // The objects of the rope's two end colliders.
    engine::Handle<engine::GameObject> startPoint;
    engine::Handle<engine::GameObject> endPoint;
    float restRelaxation = 0.1f;
    float restLength = 0.0f;
    float newLength = 0.0f;
    float currentDistance = 0.0f;
    float deltaDistance = 0.0f;

    void Start() override;
    void Update() override;
};
