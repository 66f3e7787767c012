#pragma once
// Handles to tweens. A handle is a small value (an id, not a pointer), safe to keep for as long
// as you like: once its tween has completed, been killed or lost its linked object, every control
// does nothing and IsActive() reads false. Store one to kill or replace a running animation:
//
//     tweenScale.Kill();
//     tweenScale = Tweens::Scale(transform(), 1.1f, 0.2f).SetEase(Ease::OutQuad);
//
// Settings chain and return the handle. Defaults: ease OutQuad (Linear for sequences), one
// cycle, no delay, scaled game time, time scale 1, killed on completion, not relative.
//
// Delay and loops can be set until the tween's first frame, SetRelative until it reads its start
// value (when its delay is over); later calls, and timing changes to a tween already placed in a
// sequence, are ignored with a warning. A tween inside a sequence belongs to it: control the
// sequence. Kill still works on a nested tween (the sequence then passes over it, and it never
// calls back); Complete, Rewind, Restart, Pause and Play are ignored with a warning, and its own
// time scale and update type are not used (it runs on the sequence's clock).

#include <functional>

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

template <class Self>
class TweenControls {
public:
    Self SetEase(Ease ease) const;
    // `loops` cycles (0 counts as 1), or -1 for ever. Incremental loops carry on from each
    // cycle's end; a sequence restarts instead, as its timeline has no single value to carry.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetDelay(float seconds) const;
    // Speed of this tween's own clock: 2 plays twice as fast. Negative counts as 0 (frozen).
    Self SetTimeScale(float scale) const;
    Self SetUpdate(UpdateType type) const;
    // The end value is an offset from the value the tween starts from.
    Self SetRelative(bool relative = true) const;
    Self SetAutoKill(bool autoKill) const;
    // What Tweens::Kill(target) and Tweens::IsTweening(target) find this tween by. The pointer is
    // only compared, never followed.
    Self SetTarget(const void* target) const;
    // Kills the tween silently (no callbacks, no further writes) once `object`, a game object or
    // a component, is destroyed. Link anything whose callbacks or setters use an object.
    Self SetLink(const Object& object) const;

    // At the end of the last cycle (or at Complete()).
    Self OnComplete(std::function<void()> callback) const;
    // At the end of every cycle, the last one included.
    Self OnStepComplete(std::function<void()> callback) const;
    // Every frame the tween moves, after the value has been written.
    Self OnUpdate(std::function<void()> callback) const;

    // Stops the tween for good; with `complete`, plays it to its end first (callbacks included).
    void Kill(bool complete = false) const;
    // Plays it to its end at once, callbacks included; an endless loop ends the cycle under way.
    // With auto-kill (the default) the tween is then killed.
    void Complete() const;
    // Back to the start, values included, and paused; callbacks do not run.
    void Rewind() const;
    // Back to the start and playing again, delay included.
    void Restart() const;
    void Pause() const;
    void Play() const;

    // Not killed, not auto-killed after completing, linked objects alive.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Length of one cycle in seconds (for a sequence, of its timeline); 0 for a dead tween.
    float Duration() const;

    // For routines: co_await tween.WaitForCompletion() resumes once the tween has completed or is
    // no longer active.
    WaitUntil WaitForCompletion() const;

    TweenId Id() const { return id_; }
    friend bool operator==(const TweenControls& a, const TweenControls& b) {
        return a.id_ == b.id_;
    }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : id_(id) {}
    Self Chain() const { return static_cast<const Self&>(*this); }

    TweenId id_;
};

// A tweener, a delayed call, or any tween (a sequence converts to one).
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}
};

// A timeline of tweens and callbacks played as one tween. Build it before it starts playing
// (additions to a sequence that has started, or that sits inside another, are ignored with a
// warning). Each tween added must be fresh: made this frame, not yet playing, and in no other
// sequence; endless loops on it are cut to one cycle, as they would never let the timeline end.
//
//     Tweens::Sequence()
//         .Append(Tweens::Move(pin, slot, 0.25f))           // from 0 to 0.25 s
//         .Join(Tweens::Scale(pin, 1.2f, 0.25f))             // alongside the move
//         .AppendInterval(0.1f)                              // then wait
//         .AppendCallback([this] { Clear(); });              // then call
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}
    operator Tween() const { return Tween(id_); }

    // At the end of the timeline so far.
    Sequence Append(const Tween& tween) const;
    // Starting with the tween most recently added.
    Sequence Join(const Tween& tween) const;
    // At `seconds` from the start of the timeline.
    Sequence Insert(float seconds, const Tween& tween) const;
    // Lengthens the timeline at its end.
    Sequence AppendInterval(float seconds) const;
    // Lengthens it at its start, moving everything already placed later.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float seconds, std::function<void()> callback) const;
};

}  // namespace engine
