#include "casual/ui/button/PlaySfxOnClick.h"

#include "casual/sounds/SoundsController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "kit/haptics/HapticsController.h"

void PlaySfxOnClick::Awake() {
    button = gameObject().GetComponent<engine::ui::Button>();
    if (!button)
        engine::Log::Warning("PlaySfxOnClick on " + gameObject().name() + ": no button beside it");
}

void PlaySfxOnClick::OnEnable() {
    // Ahead of the button's own listeners: one of them may close the screen, and this component
    // with it, before a listener added after it would run.
    if (engine::ui::Button* b = button.Get())
        clickToken_ = b->onClick.AddFirst([this] { OnClick(); });
}

void PlaySfxOnClick::OnDisable() {
    if (engine::ui::Button* b = button.Get())
        b->onClick.Remove(clickToken_);
    clickToken_ = 0;
}

void PlaySfxOnClick::OnClick() {
    SoundsController::PlaySound(soundType);
    if (useHaptic)
        HapticsController::MediumHapticImpact();
    SoundsController::PlaySound(SoundType::ButtonClick);
}

namespace {
const engine::ComponentRegistration<PlaySfxOnClick> registration(
    "PlaySfxOnClick", [](PlaySfxOnClick& sfx, const engine::FieldReader& fields) {
        sfx.soundType = ReadSoundType(fields, "soundType", sfx.soundType);
        sfx.useHaptic = fields.Bool("useHaptic", sfx.useHaptic);
    });
}  // namespace
