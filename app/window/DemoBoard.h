#pragma once
// A static board shown in the window until levels can be played: slots, pins of several skins,
// coloured ropes crossing over and under each other and round a bolt, a highlighted and an
// outlined slot, a camera tilted over the board as in play and a light. "heavy" has twelve ropes
// whose tubes are rebuilt every frame, as the rope simulation's are, for frame timing.

#include <string>

namespace engine {
class GameObject;
}

struct DemoBoardSettings {
    bool heavy = false;
    std::string background = "Dusk";
};

// Builds the board in the active scene and returns its root.
engine::GameObject& BuildDemoBoard(const DemoBoardSettings& settings);
