#pragma once
// The pulsing ring on a pin: pulsing from the start and while the pin is held, hidden when it is
// let go. Bound to the pin's selection in the pin template.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class TouchSelectable;
}

class PinHighlighter final : public engine::Component {
public:
    engine::Handle<engine::GameObject> highlighter;
    float highlghtScaleAmount = 0.05f;
    float higlightScaleDur = 0.5f;
    engine::Tween tweenScale;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void PinSelected() { SetShown(true); }
    void PinDeselected() { SetShown(false); }

private:
    void SetShown(bool shown);

    // The selection the handlers were added to, so that they come off the same one.
    engine::Handle<engine::TouchSelectable> selectable_;
    int selectedToken_ = 0;
    int deselectedToken_ = 0;
};
