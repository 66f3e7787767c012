#pragma once
// A static board shown in the window until levels can be played: slots, pins of several skins,
// coloured ropes crossing over and under each other and round a bolt, a highlighted and an
// outlined slot, a camera tilted over the board as in play and a light; optionally a corner
// preview rendered to a texture. "heavy" has twelve ropes
// whose tubes are rebuilt every frame, as the rope simulation's are, for frame timing.

#include <string>

namespace engine {
class GameObject;
}

struct DemoBoardSettings {
    bool heavy = false;
    std::string background = "Dusk";
    // A rope preview drawn into a render target on its own layer and shown in a corner.
    bool preview = false;
    // The win confetti and an untangle burst, thrown as the board appears.
    bool bursts = false;
};

// Builds the board in the active scene and returns its root.
engine::GameObject& BuildDemoBoard(const DemoBoardSettings& settings);
