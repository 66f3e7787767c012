#pragma once
// Sound effects by sound type. For now it keeps a journal of what play asked for, honouring the
// player's sound switch; the clips, the mixer voices and the pitch rules come with the sound
// work, behind this same call.

#include <vector>

#include "casual/sounds/SoundType.h"

class SoundsController {
public:
    static void PlaySound(SoundType sound);
    // What was played, oldest first (the scenario state and tests read it).
    static const std::vector<SoundType>& Played();
    static void ClearPlayed();
};
