#pragma once
// Strain colouring and the over-stretch reset: a rope shows its normal colour up to 1.2× its
// rest length and full red from 1.35×; held at 1.35× or more it sends the held pin back, at
// most once a second.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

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
    glm::vec4 tensionColor{1.0f, 0.0f, 0.0f, 1.0f};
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
};
