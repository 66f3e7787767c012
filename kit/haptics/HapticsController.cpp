/*
 * Limits how often taps play by adding up frame time in `Update` and opening a shared gate once
 * the delay is reached. A tap closes the gate and restarts the timer through the scene's
 * registered controller.
 */
#include "kit/haptics/HapticsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "kit/haptics/HapticImpact.h"

namespace {
engine::SceneInstance<HapticsController> instance;
}  // namespace

HapticsController* HapticsController::Instance() {
    return instance.Get();
}

void HapticsController::MediumHapticImpact() {
    HapticsController* controller = Instance();
    if (!controller || !canVibrate)
        return;
    HapticImpact::MediumHapticImpact();
    controller->hapticsTimer = 0.0f;
    // Closed here as well as in `Update`, so a second request before the next update is refused.
    canVibrate = false;
}

void HapticsController::Awake() {
    instance.Register(*this);
}

void HapticsController::OnDestroy() {
    instance.Unregister(*this);
}

void HapticsController::Start() {
    // The delay also applies before the first tap.
    hapticsTimer = 0.0f;
}

void HapticsController::Update() {
    hapticsTimer += engine::Time::deltaTime();
    canVibrate = hapticsTimer >= hapticsDelay;
}

namespace {
const engine::ComponentRegistration<HapticsController> registration(
    "HapticsController", [](HapticsController& controller, const engine::FieldReader& fields) {
        controller.hapticsDelay = fields.Float("hapticsDelay", controller.hapticsDelay);
    });
}  // namespace
