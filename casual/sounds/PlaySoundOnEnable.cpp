/*
 * Enabling sets a flag, disabling clears it, and the next Update that finds it set plays the sound
 * once.
 */
#include "casual/sounds/PlaySoundOnEnable.h"

#include "casual/sounds/SoundsController.h"
#include "engine/core/ComponentRegistry.h"

void PlaySoundOnEnable::OnEnable() {
    pending_ = true;
}

void PlaySoundOnEnable::OnDisable() {
    pending_ = false;
}

void PlaySoundOnEnable::Update() {
    if (!pending_)
        return;
    pending_ = false;
    SoundsController::PlaySound(soundType);
}

namespace {
const engine::ComponentRegistration<PlaySoundOnEnable> registration(
    "PlaySoundOnEnable", [](PlaySoundOnEnable& sound, const engine::FieldReader& fields) {
        // Without the field, the type the component already has stays in place.
        sound.soundType = ReadSoundType(fields, "soundType", sound.soundType);
    });
}  // namespace
