/*
 * Keeps tweens in reusable slots, lists the top-level ones in roots_, and moves their clocks once
 * a frame through TweenPlayback. Create lists each new tween; one later given a parent is skipped
 * by Advance and dropped from the list by Reap. Killing only sets a flag, and memory is released
 * after the loop in Advance, so callbacks can kill tweens while the loop still points at them.
 */
#include "engine/tween/TweenManager.h"

#include <cassert>

#include "engine/core/Time.h"
#include "engine/tween/TweenPlayback.h"

namespace engine {
namespace {

TweenManager* active = nullptr;
// Process-wide, so that ids from a manager that has gone never match a later one's tweens.
uint64_t lastSerial = 0;

}  // namespace

TweenManager::TweenManager() {
    assert(active == nullptr && "only one TweenManager at a time");
    active = this;
}

TweenManager::TweenManager(Engine& engine) : TweenManager() {
    engine_ = &engine;
}

TweenManager::~TweenManager() {
    if (active == this)
        active = nullptr;
}

TweenManager* TweenManager::Active() {
    return active;
}

TweenManager& TweenManager::Get() {
    return active ? *active : Engine::Current().System<TweenManager>();
}

void TweenManager::Frame() {
    Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

uint64_t TweenManager::CurrentFrame() const {
    return engine_ ? static_cast<uint64_t>(engine_->time().frameCount) : frame_;
}

void TweenManager::Update(float scaledDelta, float realDelta) {
    if (advancing_)
        return;  // asked from a callback: this frame is being run already
    BeginFrame();
    Advance(scaledDelta, realDelta);
}

void TweenManager::Advance(float scaledDelta, float realDelta) {
    if (advancing_)
        return;  // a callback asked for a nested update; the running one covers this frame
    advancing_ = true;
    // Only the tweens that exist now: ones made meanwhile start next frame anyway.
    const uint64_t frame = CurrentFrame();
    const size_t count = roots_.size();
    // Callbacks may append to roots_ and reallocate it, so it is walked by index; nothing is
    // erased until Reap, which keeps the first `count` entries in place.
    for (size_t i = 0; i < count; ++i) {
        TweenState& s = *roots_[i];
        if (s.killed || s.parent || !s.playing || s.complete || s.createdFrame == frame)
            continue;
        if (!LinksAlive(s)) {
            MarkKilled(s);
            continue;
        }
        const float delta = (s.update == UpdateType::Real ? realDelta : scaledDelta) * s.timeScale;
        // GoTo returns false once a callback has killed or taken over the tween, so one restarted
        // from its own onComplete is not killed here.
        if (GoTo(s, s.elapsed + delta, GuardFor(s)) && s.complete && s.autoKill)
            MarkKilled(s);
    }
    advancing_ = false;
    Reap();
}

TweenState& TweenManager::Create(TweenKind kind) {
    // Slot 0 is never used, so 0 can mean an empty free list.
    uint32_t slot = firstFree_;
    if (slot != 0) {
        firstFree_ = slots_[slot].nextFree;
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        // Growing slots_ moves only the unique_ptrs; the states, and the pointers to them in
        // roots_, keep their addresses.
        slots_.emplace_back();
    }
    slots_[slot].state = std::make_unique<TweenState>();
    TweenState& s = *slots_[slot].state;
    s.kind = kind;
    s.id = {slot, ++lastSerial};
    s.createdFrame = CurrentFrame();
    roots_.push_back(&s);
    return s;
}

TweenState* TweenManager::Find(TweenId id) {
    if (id.IsNull() || id.slot >= slots_.size())
        return nullptr;
    TweenState* s = slots_[id.slot].state.get();
    // The slot may have been reused: an id {3, 7} finds nothing once slot 3 holds serial 12.
    if (!s || s->id.serial != id.serial || !Alive(*s))
        return nullptr;
    return s;
}

bool TweenManager::Alive(TweenState& tween) {
    if (tween.killed)
        return false;
    TweenState& root = RootOf(tween);
    // Links are checked from the root, as one dead link among a sequence's live tweens kills the
    // whole sequence.
    if (!LinksAlive(root)) {
        MarkKilled(root);
        return false;
    }
    return true;
}

void TweenManager::Kill(TweenState& tween, bool complete) {
    if (complete)
        Complete(tween);
    ++tween.epoch;
    MarkKilled(tween);
}

void TweenManager::Complete(TweenState& tween) {
    if (!Alive(tween))
        return;
    // The bump comes before GuardFor reads the epoch: a step already running sees the change and
    // stops, while this completion's own guard matches.
    ++tween.epoch;
    if (CompleteNow(tween, GuardFor(tween)) && tween.complete && tween.autoKill)
        MarkKilled(tween);
}

void TweenManager::Rewind(TweenState& tween) {
    if (!Alive(tween))
        return;
    ++tween.epoch;
    RewindNow(tween);
    tween.playing = false;
}

void TweenManager::Restart(TweenState& tween) {
    if (!Alive(tween))
        return;
    ++tween.epoch;
    RewindNow(tween);
    // Finishing cleared `playing`, so without this a completed tween would stay at its start.
    tween.playing = true;
}

void TweenManager::Pause(TweenState& tween) {
    if (!Alive(tween))
        return;
    ++tween.epoch;
    tween.playing = false;
}

void TweenManager::Play(TweenState& tween) {
    // The epoch stays as it is, so a running step carries on; a completed tween remains finished,
    // since Advance skips it.
    if (Alive(tween))
        tween.playing = true;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match all the
    // top-level ones.
    if (!target)
        return 0;
    int killed = 0;
    // Completing runs callbacks, which may make tweens: index, and only the ones there now.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& s = *roots_[i];
        if (s.target == target && !s.parent && !s.killed) {
            Kill(s, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& s = *roots_[i];
        if (!s.parent && !s.killed)
            Kill(s, complete);
    }
}

bool TweenManager::IsTweening(const void* target) {
    for (TweenState* s : roots_) {
        if (target && s->target == target && !s->parent && Alive(*s))
            return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const TweenState* s : roots_) {
        if (!s->parent && !s->killed)
            ++count;
    }
    return count;
}

void TweenManager::Reap() {
    // Tweens placed in a sequence are the sequence's now. Drop them first, while every sequence
    // (and so their memory) is still there; then free the killed ones with what they hold.
    std::erase_if(roots_, [](const TweenState* s) { return s->parent != nullptr; });
    std::erase_if(roots_, [this](TweenState* s) {
        if (!s->killed)
            return false;
        Free(*s);
        return true;
    });
}

void TweenManager::Free(TweenState& tween) {
    for (SequenceItem& item : tween.items) {
        if (item.tween)
            Free(*item.tween);
    }
    // Copied out first, since the reset destroys the tween that holds it. Freeing slots 4 then 2
    // makes Create hand out 2, then 4.
    const uint32_t slot = tween.id.slot;
    slots_[slot].state.reset();
    slots_[slot].nextFree = firstFree_;
    firstFree_ = slot;
}

}  // namespace engine
