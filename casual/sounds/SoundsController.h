#pragma once
// Sound effects by sound type. For now it keeps a journal of what play asked for, honouring the
// player's sound switch; the clips, the mixer voices and the pitch rules come with the sound
// work, behind this same call.

#include <cstddef>
#include <vector>

#include "casual/sounds/SoundType.h"

class SoundsController {
public:
    static void PlaySound(SoundType sound);
    // The latest sounds played, oldest first (the scenario state and tests read it).
    static constexpr size_t kPlayedCapacity = 100;
    static std::vector<SoundType> Played();
    static void ClearPlayed();
};
