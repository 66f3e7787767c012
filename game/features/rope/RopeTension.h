#pragma once
// Strain warning and the over-stretch reset: a rope shows its normal look up to 1.2× its rest
// length and the full warning from 1.35× (tinted towards tensionColor, and flashing white light,
// art::kStretchFlash, growing with the stretch); held at 1.35× or more it sends the held pin
// back, at most once a second.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/art/RopePalette.h"

namespace engine {
class Material;
class MeshRenderer;
class RopeActor;
}  // namespace engine

class RopeTension final : public engine::Component {
public:
    float minTension = 0.2f;
    float maxTension = 0.35f;
    float timerToTensionReset = 1.0f;
    float tenstionTimer = 0.0f;
    glm::vec4 normalColor{1.0f};
    glm::vec4 tensionColor = art::kStretchTint;
    glm::vec3 normalEmission{0.0f};
    engine::Handle<engine::RopeActor> rope;
    // The rope's own material instance (made by its renderer, replaced when a skin is applied).
    engine::Material* localMaterial = nullptr;

    float Tension() const { return tension_; }

    void Awake() override;
    void Update() override;

private:
    void TakeMaterial();

    engine::Handle<engine::MeshRenderer> renderer_;
    float tension_ = 0.0f;
    float flashClock_ = 0.0f;  // seconds the warning has shown; each warning starts bright
};
