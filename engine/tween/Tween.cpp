/*
 * Implements the tween handles, which hold only an id and look their state up in the active
 * manager on each call. Settings write straight into that state, after a check where timing or the
 * start value may already be fixed; playback controls go on to the manager unless a sequence owns
 * the tween. Sequence building passes through Buildable, then Addable, then Place, which lays the
 * child on the timeline and ties it to its parent.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlayback.h"

namespace engine {
namespace {

// Gives null both when there is no active manager and when the id no longer resolves. Callers test
// for null and then may use TweenManager::Active() without a check, since a found state proves
// there is a manager.
TweenState* Find(TweenId id) {
    TweenManager* manager = TweenManager::Active();
    return manager ? manager->Find(id) : nullptr;
}

void Warn(std::string_view call, std::string_view why) {
    Log::Warning("Tween: " + std::string(call) + " ignored: " + std::string(why));
}

// True (with a warning) when the tween sits in a sequence, which alone controls it.
bool Nested(const TweenState& s, std::string_view call) {
    if (!s.parent)
        return false;
    Warn(call, "the tween is inside a sequence; control the sequence");
    return true;
}

// True (with a warning) when the tween's timing can no longer change.
bool TimingFixed(const TweenState& s, std::string_view call) {
    if (s.parent) {
        Warn(call, "the tween is inside a sequence, whose timeline is laid out already");
        return true;
    }
    // Both tests are needed: while a delay runs, time has elapsed but the tween has not started.
    if (s.started || s.elapsed > 0.0) {
        Warn(call, "the tween has started playing");
        return true;
    }
    return false;
}

// The sequence, when more may still be added to it.
TweenState* Buildable(TweenId id, std::string_view call) {
    TweenState* s = Find(id);
    if (!s)
        return nullptr;
    // Refusing a sequence that has a parent keeps the parent's layout valid, as its length was
    // worked out when this one was placed. It also rules out loops of ownership: if A holds B,
    // nothing can be added to B, so not A either.
    if (s->parent || s->started || s->elapsed > 0.0) {
        Warn(call, "the sequence has started playing or sits inside another");
        return nullptr;
    }
    return s;
}

// The tween to add to `sequence`, when it may be added.
TweenState* Addable(TweenState& sequence, TweenId id, std::string_view call) {
    TweenState* child = Find(id);
    if (!child) {
        Warn(call, "the tween added is not active");
        return nullptr;
    }
    if (child == &sequence || child->parent || child->started || child->elapsed > 0.0) {
        Warn(call, "the tween added has started playing or is in a sequence already");
        return nullptr;
    }
    // Must come before Place, which needs a finite total length.
    if (child->loops < 0) {
        Log::Warning("Tween: " + std::string(call) +
                     ": endless loops cut to one cycle inside a sequence");
        child->loops = 1;
    }
    return child;
}

// Items stay in the order they were added, not sorted by start. The duration only grows: a child
// at 0.2 s lasting 0.25 s ends at 0.45 s and leaves a 0.5 s timeline alone. lastStart follows the
// newest tween, even when an older one starts later.
void Place(TweenState& sequence, TweenState& child, double start) {
    child.parent = &sequence;
    sequence.items.push_back({start, &child, {}});
    sequence.duration = std::max(sequence.duration, start + TotalLength(child));
    sequence.lastStart = start;
}

}  // namespace

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
    if (TweenState* s = Find(id_))
        s->ease = ease;
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    TweenState* s = Find(id_);
    if (s && !TimingFixed(*s, "SetLoops")) {
        // Stores one form for each case: -5 becomes -1 and 0 becomes 1, so a negative count means
        // endless.
        s->loops = loops < 0 ? -1 : std::max(loops, 1);
        s->loopType = type;
    }
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    TweenState* s = Find(id_);
    if (s && !TimingFixed(*s, "SetDelay"))
        s->delay = NonNegativeSeconds(seconds);
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetTimeScale(float scale) const {
    // Written as a test for greater than zero so that NaN becomes 0 as well.
    if (TweenState* s = Find(id_))
        s->timeScale = scale > 0.0f ? scale : 0.0f;
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetUpdate(UpdateType type) const {
    if (TweenState* s = Find(id_))
        s->update = type;
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetRelative(bool relative) const {
    TweenState* s = Find(id_);
    // Checks started alone, so the setting can still change during the delay or after the tween is
    // placed in a sequence.
    if (s && !s->started)
        s->relative = relative;
    else if (s)
        Warn("SetRelative", "the tween has read its start value already");
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    if (TweenState* s = Find(id_))
        s->autoKill = autoKill;
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetTarget(const void* target) const {
    if (TweenState* s = Find(id_))
        s->target = target;
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetLink(const Object& object) const {
    if (TweenState* s = Find(id_))
        s->link = object.Id();
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) const {
    // There is one slot, so a second call replaces the first callback. On a dead tween the
    // callback is simply dropped.
    if (TweenState* s = Find(id_))
        s->onComplete = std::move(callback);
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnStepComplete(std::function<void()> callback) const {
    if (TweenState* s = Find(id_))
        s->onStepComplete = std::move(callback);
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> callback) const {
    if (TweenState* s = Find(id_))
        s->onUpdate = std::move(callback);
    return Chain();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    TweenState* s = Find(id_);
    if (!s)
        return;
    if (s->parent) {
        // Killing a nested tween is allowed (its sequence then passes over it); completing it
        // out of its sequence's order is not.
        if (complete)
            Warn("Kill(complete)", "a tween inside a sequence is killed without completing");
        // Only marks the state, leaving it to the sequence that still points at it.
        MarkKilled(*s);
        return;
    }
    TweenManager::Active()->Kill(*s, complete);
}

template <class Self>
void TweenControls<Self>::Complete() const {
    TweenState* s = Find(id_);
    if (s && !Nested(*s, "Complete"))
        TweenManager::Active()->Complete(*s);
}

template <class Self>
void TweenControls<Self>::Rewind() const {
    TweenState* s = Find(id_);
    if (s && !Nested(*s, "Rewind"))
        TweenManager::Active()->Rewind(*s);
}

template <class Self>
void TweenControls<Self>::Restart() const {
    TweenState* s = Find(id_);
    if (s && !Nested(*s, "Restart"))
        TweenManager::Active()->Restart(*s);
}

template <class Self>
void TweenControls<Self>::Pause() const {
    TweenState* s = Find(id_);
    if (s && !Nested(*s, "Pause"))
        TweenManager::Active()->Pause(*s);
}

template <class Self>
void TweenControls<Self>::Play() const {
    TweenState* s = Find(id_);
    if (s && !Nested(*s, "Play"))
        TweenManager::Active()->Play(*s);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Find(id_) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    TweenState* s = Find(id_);
    if (!s)
        return false;
    // A nested tween answers for its outermost sequence, so a child that has finished, or whose
    // turn has not come, reads as playing while that sequence plays.
    const TweenState& root = RootOf(*s);
    return root.playing && !root.complete;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    TweenState* s = Find(id_);
    // A tween that was killed reads false, even if it completed first. To poll this after the end,
    // turn auto-kill off.
    return s && s->complete;
}

template <class Self>
float TweenControls<Self>::Duration() const {
    TweenState* s = Find(id_);
    return s ? static_cast<float>(s->duration) : 0.0f;
}

template <class Self>
WaitUntil TweenControls<Self>::WaitForCompletion() const {
    // Captures the id and looks it up on each poll, so the wait can outlive both handle and tween.
    // A missing tween counts as done; otherwise a kill would leave the routine waiting for ever.
    return WaitUntil{[id = id_] {
        const TweenState* s = Find(id);
        return !s || s->complete;
    }};
}

// The member bodies live in this source file, so other files can link only against the
// instantiations made here. A new handle type needs its own line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Sequence Sequence::Append(const Tween& tween) const {
    if (TweenState* s = Buildable(id_, "Append")) {
        // Starts at the current end, intervals included: after a 0.25 s tween and a 0.1 s
        // interval, the next starts at 0.35 s.
        if (TweenState* child = Addable(*s, tween.Id(), "Append"))
            Place(*s, *child, s->duration);
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (TweenState* s = Buildable(id_, "Join")) {
        if (TweenState* child = Addable(*s, tween.Id(), "Join"))
            Place(*s, *child, s->lastStart);
    }
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    if (TweenState* s = Buildable(id_, "Insert")) {
        if (TweenState* child = Addable(*s, tween.Id(), "Insert"))
            Place(*s, *child, NonNegativeSeconds(seconds));
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* s = Buildable(id_, "AppendInterval"))
        s->duration += NonNegativeSeconds(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenState* s = Buildable(id_, "PrependInterval")) {
        const double shift = NonNegativeSeconds(seconds);
        // Items, lastStart and duration must all move by the same amount, or a later Join or
        // Append would land in the wrong place. With a shift of 0.5, an item at 0.25 moves to
        // 0.75.
        for (SequenceItem& item : s->items) item.start += shift;
        s->lastStart += shift;
        s->duration += shift;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenState* s = Buildable(id_, "AppendCallback"))
        s->items.push_back({s->duration, nullptr, std::move(callback)});
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
    if (TweenState* s = Buildable(id_, "InsertCallback")) {
        const double at = NonNegativeSeconds(seconds);
        s->items.push_back({at, nullptr, std::move(callback)});
        // Stretches the timeline to reach a callback past its end: one at 2 s on a 1.5 s timeline
        // makes it 2 s long.
        s->duration = std::max(s->duration, at);
    }
    return *this;
}

}  // namespace engine
