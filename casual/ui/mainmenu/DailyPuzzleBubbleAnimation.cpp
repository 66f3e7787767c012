#include "casual/ui/mainmenu/DailyPuzzleBubbleAnimation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void DailyPuzzleBubbleAnimation::Awake() {
    rectt = gameObject().GetComponent<engine::ui::RectTransform>();
}

void DailyPuzzleBubbleAnimation::OnEnable() {
    bob_.Kill();
    if (!rectt)
        return;
    // The anchored height, not the transform's: the bubble keeps its place on its parent when
    // the parent is resized (a tab growing as it is selected).
    const engine::Handle<engine::ui::RectTransform> rect = rectt;
    bob_ = engine::Tweens::To(
               [rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
               [rect](float y) {
                   if (engine::ui::RectTransform* r = rect.Get())
                       r->SetAnchoredPosition({r->anchoredPosition().x, y});
               },
               EndValue, dur)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetUpdate(engine::UpdateType::Real)
               .SetLink(gameObject());
}

void DailyPuzzleBubbleAnimation::OnDisable() {
    // Back where it rests, so the next bob starts from there and not from mid-way.
    bob_.Kill();
    if (engine::ui::RectTransform* rect = rectt.Get())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, StartValue});
}

namespace {

const engine::ComponentRegistration<DailyPuzzleBubbleAnimation> registration(
    "DailyPuzzleBubbleAnimation",
    [](DailyPuzzleBubbleAnimation& bubble, const engine::FieldReader& fields) {
        bubble.StartValue = fields.Float("StartValue", bubble.StartValue);
        bubble.EndValue = fields.Float("EndValue", bubble.EndValue);
        bubble.dur = fields.PositiveFloat("dur", bubble.dur);
    });

}  // namespace
