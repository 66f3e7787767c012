#pragma once
// The pulsing ring on a pin: pulsing from the start and while the pin is held, hidden when it is
// let go. Bound to the pin's selection in the pin template.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

class PinHighlighter final : public engine::Component {
public:
    engine::Handle<engine::GameObject> highlighter;
    float highlghtScaleAmount = 0.05f;
    float higlightScaleDur = 0.5f;
    engine::Tween tweenScale;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PinSelected() { SetShown(true); }
    void PinDeselected() { SetShown(false); }

private:
    void SetShown(bool shown);

    int selectedToken_ = 0;
    int deselectedToken_ = 0;
};
