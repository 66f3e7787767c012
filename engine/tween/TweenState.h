#pragma once
// The plain data of one tween: what it is, how it is set up, and where its clock stands. The
// manager owns these; handles (Tween.h) reach them by id; TweenPlayback moves their clocks.
//
// A tween's own clock (`elapsed`) runs from 0 through its delay and then through its cycles, one
// per loop. A tweener writes a value through its driver, a delayed call only waits and calls, and
// a sequence moves the clocks of the tweens and callbacks placed on its timeline.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

struct TweenState;

enum class TweenKind : uint8_t { Tweener, DelayedCall, Sequence };

// One entry on a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    double start = 0.0;           // seconds into one cycle of the sequence
    TweenState* tween = nullptr;  // null for a callback
    std::function<void()> callback;
};

struct TweenState {
    // Identity.
    TweenKind kind = TweenKind::Tweener;
    TweenId id;
    uint64_t createdFrame = 0;     // the manager's frame in which it was made
    TweenState* parent = nullptr;  // the sequence it was placed in, if any

    // Set-up.
    double duration = 0.0;  // one cycle; a sequence's is the length of its timeline
    double delay = 0.0;     // before the first cycle only
    int loops = 1;          // cycles to play; -1 plays for ever
    LoopType loopType = LoopType::Restart;
    // Tweeners ease their value; a sequence eases its whole timeline, linearly unless told.
    Ease ease = Ease::OutQuad;
    float timeScale = 1.0f;
    UpdateType update = UpdateType::Normal;
    bool autoKill = true;  // killed on completion; off keeps it for Rewind and Restart
    bool relative = false;
    const void* target = nullptr;  // what Tweens::Kill(target) finds it by
    ObjectId link;                 // the object whose destruction kills it silently

    std::function<void()> call;  // a delayed call's function, run at the end of every cycle
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> onUpdate;

    std::unique_ptr<TweenDriver> driver;  // tweeners
    std::vector<SequenceItem> items;      // sequences, ordered by start once playing
    double lastStart = 0.0;               // sequences: where a Join places its tween

    // Playback.
    double elapsed = 0.0;           // own clock, from 0 to delay + duration * loops
    int cycle = 0;                  // cycles completed
    double timelinePosition = 0.0;  // sequences: where the timeline stands in this cycle
    bool cycleFresh = true;         // sequences: callbacks at the cycle's very start still due
    bool started = false;           // start values read (done when the delay is over)
    bool playing = true;
    bool complete = false;
    bool killed = false;
    // Bumped by every outside control (kill, complete, rewind, restart, pause), so that a
    // playback step that ran a callback can tell the tween was taken over meanwhile.
    uint32_t epoch = 0;
};

// Durations and times from callers and authored content: negative or not-a-number reads as 0.
inline double NonNegativeSeconds(float seconds) {
    return seconds > 0.0f ? double{seconds} : 0.0;
}

}  // namespace engine
