#pragma once
// A place on the board a pin can stand in. A slot is free while no pin or bolt stands in its
// trigger volume; it shows an outline while a held pin hovers over it and a pulsing highlight
// under the held pin's own slot.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

class Slot final : public engine::Component {
public:
    engine::Handle<engine::GameObject> outline;
    engine::Handle<engine::GameObject> highlight;
    float highlghtScaleAmount = 0.05f;
    float higlightScaleDur = 0.5f;
    engine::Tween tweenScale;

    bool IsAvailable() const { return isAvailable_; }
    void SetAvailable(bool available) { isAvailable_ = available; }
    void HighlightCurrent(bool state);
    void OutlineNewSlot(bool state);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Every level load, retry and announced level starts with every slot free; the pins standing
    // in them mark them taken again in the next physics step.
    void ResetSlot() { isAvailable_ = true; }
    void ResetSlotForLevel(int /*level*/) { ResetSlot(); }

private:
    bool isAvailable_ = true;
};
