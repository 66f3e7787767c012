#pragma once
// Moving a tween's clock: the state machine of delay, cycles, loops, sequences and callbacks.
// Plain functions on TweenState, with no manager and no engine behind them, so that they can be
// driven (and tested) with explicit times.
//
// Moving forward applies values and runs callbacks in time order; moving backward (a rewind, or
// a sequence's yoyo pass over its nested tweens) only applies values. Every callback is run
// through a guard: before it, the tween must be alive and every object linked to it (or to a
// tween nested in it) must exist; a dead link kills the tween silently. After it, if the callback
// killed the tween or took it over (complete, rewind, restart, pause), the step stops at once and
// reports false, and the caller must not touch the tween further.

#include "engine/tween/TweenState.h"

namespace engine {

struct PlaybackGuard {
    TweenState* root;  // the top-level tween being played
    uint32_t epoch;    // its epoch when this playback step began
};

inline PlaybackGuard GuardFor(TweenState& root) {
    return {&root, root.epoch};
}

// The top-level tween holding `tween` (itself when it is in no sequence).
TweenState& RootOf(TweenState& tween);
// True when the tween's linked object, and those of the live tweens nested in it, still exist.
bool LinksAlive(const TweenState& tween);
// Marks the tween and everything nested in it killed. The manager frees them later.
void MarkKilled(TweenState& tween);

double CycleLength(const TweenState& tween);
// Delay plus all cycles; infinite for an endless loop.
double TotalLength(const TweenState& tween);

// Moves the tween's clock to `time` (seconds since it was created, delay included), clamped to
// its length. Returns false when a callback killed or took over the tween.
bool GoTo(TweenState& tween, double time, const PlaybackGuard& guard);
// Plays the tween to its end at once, running the callbacks on the way. An endless loop ends
// with the cycle under way. Returns false when a callback killed or took over the tween.
bool CompleteNow(TweenState& tween, const PlaybackGuard& guard);
// Puts the tween back to its start (values included, once it has started), with no callbacks;
// its delay will run again.
void RewindNow(TweenState& tween);

}  // namespace engine
