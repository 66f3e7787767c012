#include "game/features/coins/ShineUi.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ShineUi::Awake() {
    shinyEffect = gameObject().GetComponent<engine::ui::UiShine>();
}

void ShineUi::OnEnable() {
    seq.Kill();
    engine::ui::UiShine* shine = shinyEffect.Get();
    if (!shine)
        return;
    const engine::Handle<engine::ui::UiShine> effect(shine);
    seq = engine::Tweens::Sequence()
              .AppendInterval(moveDelay)
              .Append(engine::Tweens::To(
                  [effect] { return effect.Get() ? effect.Get()->location : 0.0f; },
                  [effect](float at) {
                      if (engine::ui::UiShine* s = effect.Get())
                          s->location = at;
                  },
                  targetVal, moveDur))
              .SetLoops(-1, engine::LoopType::Restart)
              .SetLink(*this);
}

void ShineUi::OnDisable() {
    seq.Rewind();
    seq.Kill();
    engine::Tweens::Kill(&transform());
}

namespace {
const engine::ComponentRegistration<ShineUi> registration(
    "ShineUi", [](ShineUi& loop, const engine::FieldReader& fields) {
        loop.moveDelay = fields.Float("moveDelay", loop.moveDelay);
        loop.moveDur = fields.Float("moveDur", loop.moveDur);
        loop.targetVal = fields.Float("targetVal", loop.targetVal);
    });
}  // namespace
