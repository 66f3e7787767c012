#pragma once
// A bubble that bobs (the free-coins dot on the shop's tab): while enabled its height on its
// parent (anchored) goes to `EndValue` over `dur` seconds and back, for ever; disabled, it rests
// at `StartValue`, its authored height.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class DailyPuzzleBubbleAnimation final : public engine::Component {
public:
    float StartValue = -936.0f;
    float EndValue = -912.0f;
    float dur = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::ui::RectTransform> rectt;
    engine::Tween bob_;
};
