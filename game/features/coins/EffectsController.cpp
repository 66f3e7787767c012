#include "game/features/coins/EffectsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoreEvents.h"
#include "kit/events/Handler.h"

using VeskKit::Events::Bind;
namespace Events = VeskKit::Events::EventManager;

namespace {

constexpr float kBurstSeconds = 2.0f;
constexpr float kBurstHeight = -0.2f;

engine::Handle<EffectsController> instance;

}  // namespace

void EffectsController::Awake() { instance = this; }

void EffectsController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

EffectsController* EffectsController::Find() {
    if (!instance) {
        engine::Engine::Current().scenes().ForEachRoot([](engine::GameObject& root) {
            if (!instance) instance = root.GetComponentInChildren<EffectsController>(true);
        });
    }
    return instance.Get();
}

void EffectsController::OnEnable() {
    Events::OnContinueButtonClicked += Bind<&EffectsController::StopConfetti>(this);
    Events::OnContinueRewardButton += Bind<&EffectsController::StopConfetti>(this);
}

void EffectsController::OnDisable() {
    Events::OnContinueButtonClicked -= Bind<&EffectsController::StopConfetti>(this);
    Events::OnContinueRewardButton -= Bind<&EffectsController::StopConfetti>(this);
}

void EffectsController::StopConfetti() {
    if (engine::GameObject* confetti = levelWinConfettiFx.Get()) confetti->SetActive(false);
}

void EffectsController::SpawnConfettiFx() {
    EffectsController* effects = Find();
    if (!effects) return;
    if (engine::GameObject* confetti = effects->levelWinConfettiFx.Get()) confetti->SetActive(true);
}

void EffectsController::SpawnMergeFx(engine::Transform& point) {
    EffectsController* effects = Find();
    if (!effects || effects->mergeFx.empty()) return;
    glm::vec3 position = point.Position();
    position.y = kBurstHeight;
    point.SetPosition(position);
    engine::GameObject* burst = engine::Instantiate(effects->mergeFx);
    if (!burst) return;
    burst->transform().SetPosition(position);
    const engine::Handle<engine::GameObject> handle = burst;
    engine::Tweens::DelayedCall(kBurstSeconds, [handle] { engine::Destroy(handle.Get()); })
        .SetLink(*burst);
}

namespace {
const engine::ComponentRegistration<EffectsController> registration(
    "EffectsController", [](EffectsController& effects, const engine::FieldReader& fields) {
        effects.mergeFx = fields.String("mergeFx");
        fields.Link("levelWinConfettiFx", effects.levelWinConfettiFx);
    });
}  // namespace
