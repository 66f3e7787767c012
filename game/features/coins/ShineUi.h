#pragma once
// A shine that keeps sweeping across a button while the component is enabled: wait `moveDelay`,
// move the shine effect on the same object (engine/ui/UiShine.h) from where it stands to
// `targetVal` over `moveDur`, and again from the start, for ever. Disabled, the sweep is wound
// back to where it started (a shine at rest before the button shows nothing) and stopped, so a
// screen switches the glint on and off by enabling this component.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiShine.h"

class ShineUi final : public engine::Component {
public:
    float moveDelay = 1.5f;
    float moveDur = 1.5f;
    float targetVal = 1.0f;
    engine::Handle<engine::ui::UiShine> shinyEffect;  // taken from the object when created
    engine::Sequence seq;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
