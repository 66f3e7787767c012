#pragma once
// The authored sound table (the resource "Sounds", assets/Sounds.json): which clip each sound
// type plays, and the types that pick one of several clips at random.
//
//     {"m_SoundEffectArray": [{"type": "PinSelect", "clip": "Sounds/PinSelect"}, ...],
//      "m_MultiSoundEffectArray": [{"type": "Swipe", "clip": ["Sounds/SwipeA", ...]}]}
//
// A record with an unknown type or a clip that cannot be loaded is reported (file, path, what was
// expected) and left out, so that its type plays nothing, as a type without a record does.

#include <vector>

#include "casual/sounds/SoundType.h"

namespace engine {
struct AudioClip;
class FieldReader;
}  // namespace engine

struct SoundEffect {
    SoundType type = SoundType::ButtonClick;
    const engine::AudioClip* clip = nullptr;
};

struct MultiSoundEffect {
    SoundType type = SoundType::ButtonClick;
    std::vector<const engine::AudioClip*> clip;
};

struct SoundsData {
    std::vector<SoundEffect> m_SoundEffectArray;
    std::vector<MultiSoundEffect> m_MultiSoundEffectArray;

    // The clip of the first record of this type; null when there is none.
    const engine::AudioClip* Clip(SoundType type) const;
    // The first multi-clip record of this type; null when there is none.
    const MultiSoundEffect* Multi(SoundType type) const;

    static SoundsData Read(const engine::FieldReader& fields);
    // The "Sounds" resource, loaded once; null (with the error logged) when it is missing or not
    // a JSON object.
    static const SoundsData* Load();
};
