/*
 * Each frame this turns how far the rope is stretched into a tint and a flash on the rope's
 * material, and fires the movement reset when the stretch is too great. Update first lets
 * TakeMaterial pick up the material now worn and its untinted colours, because the blend starts
 * from those. The tension then drives both the look and the reset, which share no other state.
 */
#include "game/features/rope/RopeTension.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeActor.h"
#include "game/features/rope/RopeEvents.h"

namespace Events = VeskKit::Events::EventManager;

void RopeTension::Awake() {
    if (!rope)
        rope = GetComponent<engine::RopeActor>();
    renderer_ = GetComponent<engine::MeshRenderer>();
    TakeMaterial();
}

void RopeTension::TakeMaterial() {
    // A new skin gives the renderer a new shared material, and with it a new instance to tint.
    engine::MeshRenderer* renderer = renderer_.Get();
    engine::Material* worn = renderer ? renderer->material() : nullptr;
    // Colours are read only when the instance changes; reading the same one again would take an
    // already tinted colour as normal.
    if (worn != localMaterial && worn) {
        normalColor = worn->color;
        normalEmission = worn->emissionColor;
    }
    localMaterial = worn;
}

void RopeTension::Update() {
    TakeMaterial();
    engine::RopeActor* actor = rope.Get();
    // Without a positive rest length the ratio below has no meaning, so the look goes back to
    // normal and the timers stand still.
    if (!actor || actor->restLength() <= 0.0f) {
        if (localMaterial) {
            localMaterial->color = normalColor;
            localMaterial->emissionColor = normalEmission;
        }
        return;
    }
    tension_ = actor->CalculateLength() / actor->restLength() - 1.0f;
    // With limits 0.2 and 0.35, a rope of rest length 2 stretched to 2.5 has tension 0.25 and t =
    // 0.05 / 0.15, about 0.33.
    const float t = std::clamp((tension_ - minTension) / (maxTension - minTension), 0.0f, 1.0f);
    flashClock_ = t > 0.0f ? flashClock_ + engine::Time::deltaTime() : 0.0f;
    if (localMaterial) {
        localMaterial->color = normalColor + (tensionColor - normalColor) * t;
        const float flash =
            0.5f + 0.5f * std::cos(2.0f * glm::pi<float>() * art::kStretchFlashHz * flashClock_);
        localMaterial->emissionColor = normalEmission + art::kStretchFlash * (t * flash);
    }
    // The timer also runs while the rope is slack, so it spaces resets apart and does not measure
    // how long the strain lasted.
    tenstionTimer += engine::Time::deltaTime();
    if (tension_ >= maxTension && tenstionTimer >= timerToTensionReset) {
        tenstionTimer = 0.0f;
        Events::DoFireRopeMovementReset();
    }
}

namespace {
const engine::ComponentRegistration<RopeTension> registration(
    "RopeTension", [](RopeTension& tension, const engine::FieldReader& fields) {
        tension.minTension = fields.Float("minTension", tension.minTension);
        tension.maxTension = fields.Float("maxTension", tension.maxTension);
        tension.timerToTensionReset =
            fields.Float("timerToTensionReset", tension.timerToTensionReset);
        tension.tensionColor = fields.Color("tensionColor", tension.tensionColor);
    });
}  // namespace
