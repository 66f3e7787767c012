/*
 * Ties the pin's selection to the highlight pulse: handlers added on enable call SetShown, which
 * runs the shared pulse on the ring, and the tokens kept then let disable take the same handlers
 * off.
 */
#include "game/features/pin/PinHighlighter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/TouchSelectable.h"
#include "game/features/pin/HighlightPulse.h"

void PinHighlighter::OnEnable() {
    selectable_ = GetComponent<engine::TouchSelectable>();
    if (auto* selectable = selectable_.Get()) {
        selectedToken_ =
            selectable->OnSelected.Add([this](const engine::Finger&) { PinSelected(); });
        deselectedToken_ = selectable->OnDeselected.Add([this] { PinDeselected(); });
    }
}

void PinHighlighter::OnDisable() {
    if (auto* selectable = selectable_.Get()) {
        // The handlers capture this, so they must come off before the component goes away.
        selectable->OnSelected.Remove(selectedToken_);
        selectable->OnDeselected.Remove(deselectedToken_);
    }
    selectable_ = nullptr;
}

void PinHighlighter::Start() {
    // A ring that is inactive at the start stays hidden until the pin is first selected.
    if (engine::GameObject* shown = highlighter.Get(); shown && shown->activeSelf())
        SetShown(true);
}

void PinHighlighter::SetShown(bool shown) {
    if (engine::GameObject* ring = highlighter.Get())
        SetHighlightPulse(*ring, shown, highlghtScaleAmount, higlightScaleDur, tweenScale);
}

namespace {
const engine::ComponentRegistration<PinHighlighter> registration(
    "PinHighlighter", [](PinHighlighter& pin, const engine::FieldReader& fields) {
        fields.Link("highlighter", pin.highlighter);
        pin.highlghtScaleAmount = fields.Float("highlghtScaleAmount", pin.highlghtScaleAmount);
        pin.higlightScaleDur = fields.Float("higlightScaleDur", pin.higlightScaleDur);
    });
}  // namespace
