#include "game/features/coins/EffectsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/EffectPool.h"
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

EffectsController::EffectsController() = default;
EffectsController::~EffectsController() = default;

void EffectsController::Awake() {
    instance = this;
}

void EffectsController::OnDestroy() {
    if (instance.Get() == this)
        instance = nullptr;
}

EffectsController* EffectsController::Find() {
    if (!instance) {
        engine::Engine::Current().scenes().ForEachRoot([](engine::GameObject& root) {
            if (!instance)
                instance = root.GetComponentInChildren<EffectsController>(true);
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
    if (engine::GameObject* confetti = levelWinConfettiFx.Get())
        confetti->SetActive(false);
}

void EffectsController::SpawnConfettiFx() {
    EffectsController* effects = Find();
    if (!effects)
        return;
    if (engine::GameObject* confetti = effects->levelWinConfettiFx.Get())
        confetti->SetActive(true);
}

void EffectsController::SpawnMergeFx(engine::Transform& point) {
    EffectsController* effects = Find();
    if (!effects || effects->mergeFx.empty())
        return;
    glm::vec3 position = point.Position();
    position.y = kBurstHeight;
    point.SetPosition(position);
    effects->MergeEffect(position);
}

void EffectsController::MergeEffect(const glm::vec3& position) {
    if (!mergePool_) {
        // Bursts are scene roots of their own (no parent), made from the template on demand.
        const std::string source = mergeFx;
        mergePool_ = std::make_unique<engine::EffectPool>(
            [source](engine::Transform* parent) -> engine::GameObject& {
                if (engine::GameObject* made = engine::Instantiate(source, parent))
                    return *made;
                // The missing template has been reported; an empty object keeps the pool whole.
                return engine::GameObject::Create(source, parent);
            });
    }
    engine::GameObject& burst = mergePool_->Spawn(position);
    const engine::Handle<engine::GameObject> handle = &burst;
    engine::Tweens::DelayedCall(kBurstSeconds, [this, handle] {
        if (engine::GameObject* done = handle.Get())
            mergePool_->Release(*done);
    }).SetLink(*this);
}

namespace {
const engine::ComponentRegistration<EffectsController> registration(
    "EffectsController", [](EffectsController& effects, const engine::FieldReader& fields) {
        effects.mergeFx = fields.String("mergeFx");
        fields.Link("levelWinConfettiFx", effects.levelWinConfettiFx);
    });
}  // namespace
