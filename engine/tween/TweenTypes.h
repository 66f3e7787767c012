#pragma once
// Small value types shared by tween handles, the tween state and the manager.

#include <cstdint>

namespace engine {

// What a loop does when a cycle ends.
enum class LoopType {
    Restart,      // jump back to the start and play again
    Yoyo,         // play backwards to the start, then forwards again, and so on
    Incremental,  // carry on from the end: each cycle adds the tween's change once more
};

// Which clock drives a tween.
enum class UpdateType {
    Normal,  // scaled game time: slows, speeds up and stops with the game's time scale
    Real,    // real time: the same pace whatever the time scale (timed steps of game flow)
};

// Identity of one tween. The serial is unique for the whole process and never reused, so an id
// kept after its tween ended (or after the engine that ran it was torn down) reads as dead
// instead of reaching another tween that took over the same slot.
struct TweenId {
    uint32_t slot = 0;
    uint64_t serial = 0;  // 0: no tween

    bool IsNull() const { return serial == 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

}  // namespace engine
