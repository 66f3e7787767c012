#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Clocks are sums of frame times; a clock this close to a boundary has reached it.
constexpr double kEpsilon = 1e-6;
// Cycles shorter than this count as instant. An endless loop of them completes one cycle per
// step instead of spinning for ever within one.
constexpr double kMinCycle = 1e-6;

bool Endless(const TweenState& s) {
    return s.loops < 0;
}

bool Usable(const PlaybackGuard& g) {
    TweenState& root = *g.root;
    if (root.killed || root.epoch != g.epoch)
        return false;
    if (!LinksAlive(root)) {
        MarkKilled(root);
        return false;
    }
    return true;
}

// Runs one of `owner`'s callbacks (or one on its timeline).
bool Fire(const std::function<void()>& callback, const TweenState& owner, const PlaybackGuard& g) {
    if (!callback)
        return true;
    if (owner.killed || !Usable(g))
        return false;
    // Called through a copy: the callback may replace itself (OnComplete from OnComplete).
    const std::function<void()> call = callback;
    call();
    return !owner.killed && Usable(g);
}

void Startup(TweenState& s) {
    s.started = true;
    if (s.driver)
        s.driver->Capture(s.relative);
    if (s.kind == TweenKind::Sequence) {
        std::stable_sort(
            s.items.begin(), s.items.end(),
            [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    }
}

bool MoveTo(TweenState& s, double to, bool fire, const PlaybackGuard& g);

// One forward pass over a sequence's timeline, from `from` to `to`, with no item event strictly
// between them: nested tweens and callbacks are visited in order of their start, so a tween
// placed after another reads its start value once the earlier one has finished.
bool Sweep(TweenState& s, double from, double to, bool fresh, bool fire, const PlaybackGuard& g) {
    for (SequenceItem& item : s.items) {
        if (item.start > to)
            break;
        // Where the timeline has got to, for a callback that looks or takes over.
        s.timelinePosition = std::max(from, item.start);
        if (item.tween) {
            TweenState& child = *item.tween;
            // Nested tweens never loop for ever (Sequence refuses that), so this is finite.
            const double local = std::min(to - item.start, TotalLength(child));
            if (child.killed || child.complete || (child.started && local <= child.elapsed))
                continue;
            if (!MoveTo(child, local, fire, g))
                return false;
        } else if (fire && (item.start > from || (fresh && item.start >= from))) {
            if (!Fire(item.callback, s, g))
                return false;
        }
    }
    return true;
}

// The first time after `position` and before `limit` at which an item of the timeline ends
// (a nested tween finishes, a callback is due); `limit` when there is none.
double NextEvent(const TweenState& s, double position, double limit) {
    double next = limit;
    for (const SequenceItem& item : s.items) {
        const double at = item.tween ? item.start + TotalLength(*item.tween) : item.start;
        if (at > position && at < next)
            next = at;
    }
    return next;
}

// Moves a sequence's timeline within the current cycle. Forward, the move is cut at every item
// event on the way, so that however long the frame, callbacks and completions run in timeline
// order. Backward, nested tweens are put back in reverse order (values only), so that tweens of
// one property unwind to the earliest one's start.
bool MoveTimeline(TweenState& s, double target, bool fire, const PlaybackGuard& g) {
    const double from = s.timelinePosition;
    if (target >= from) {
        bool fresh = s.cycleFresh;
        s.cycleFresh = false;
        double position = from;
        do {
            const double next = NextEvent(s, position, target);
            if (!Sweep(s, position, next, fresh, fire, g))
                return false;
            position = next;
            fresh = false;
        } while (position < target);
    } else {
        for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
            if (!it->tween || it->tween->killed)
                continue;
            TweenState& child = *it->tween;
            const double local = std::clamp(target - it->start, 0.0, TotalLength(child));
            if (child.complete || child.elapsed > local)
                MoveTo(child, local, false, g);
        }
    }
    s.timelinePosition = target;
    return true;
}

// Applies the value at `position` seconds into the current cycle.
bool Show(TweenState& s, double position, bool fire, const PlaybackGuard& g) {
    const double length = CycleLength(s);
    double progress = length < kMinCycle ? 1.0 : std::clamp(position / length, 0.0, 1.0);
    if (s.loopType == LoopType::Yoyo && s.cycle % 2 == 1)
        progress = 1.0 - progress;
    switch (s.kind) {
        case TweenKind::Tweener:
            s.driver->Apply(static_cast<float>(progress), s.ease,
                            s.loopType == LoopType::Incremental ? s.cycle : 0);
            return true;
        case TweenKind::DelayedCall:
            return true;
        case TweenKind::Sequence: {
            // A linear timeline keeps double precision, so callbacks land on their frame.
            const double eased = s.ease == Ease::Linear
                                     ? progress
                                     : double{Evaluate(s.ease, static_cast<float>(progress))};
            return MoveTimeline(s, eased * length, fire, g);
        }
    }
    return true;
}

bool Finish(TweenState& s, bool fire, const PlaybackGuard& g) {
    s.complete = true;
    if (!s.parent)
        s.playing = false;
    return !fire || Fire(s.onComplete, s, g);
}

// A new cycle of a sequence: a restart puts the nested tweens back to their starts; a yoyo
// turns round where it stands.
void BeginCycle(TweenState& s, const PlaybackGuard& g) {
    if (s.kind != TweenKind::Sequence)
        return;
    const bool forward = s.loopType != LoopType::Yoyo || s.cycle % 2 == 0;
    if (s.loopType != LoopType::Yoyo)
        MoveTimeline(s, 0.0, false, g);
    s.cycleFresh = forward;
}

// Shows the end of the current cycle and counts it; the last one (or any, with `stopHere`)
// completes the tween.
bool EndCycle(TweenState& s, bool fire, bool stopHere, const PlaybackGuard& g) {
    const double length = CycleLength(s);
    if (!Show(s, length, fire, g))
        return false;
    s.elapsed = s.delay + static_cast<double>(s.cycle + 1) * length;
    ++s.cycle;
    const bool last = stopHere || (!Endless(s) && s.cycle >= s.loops);
    if (fire) {
        if (last && !Fire(s.onUpdate, s, g))
            return false;
        if (s.kind == TweenKind::DelayedCall && !Fire(s.call, s, g))
            return false;
        if (!Fire(s.onStepComplete, s, g))
            return false;
    }
    if (last)
        return Finish(s, fire, g);
    BeginCycle(s, g);
    return true;
}

bool Forward(TweenState& s, double to, bool fire, const PlaybackGuard& g) {
    if (s.complete)
        return true;
    const double length = CycleLength(s);
    while (Endless(s) || s.cycle < s.loops) {
        const double cycleEnd = s.delay + static_cast<double>(s.cycle + 1) * length;
        if (to + kEpsilon < cycleEnd)
            break;
        if (!EndCycle(s, fire, false, g))
            return false;
        if (s.complete)
            return true;
        if (length < kMinCycle) {
            to = s.elapsed;
            break;
        }
    }
    const double position = std::max(0.0, to - s.delay - static_cast<double>(s.cycle) * length);
    if (!Show(s, position, fire, g))
        return false;
    s.elapsed = std::max(s.elapsed, to);
    return !fire || Fire(s.onUpdate, s, g);
}

void Backward(TweenState& s, double to, const PlaybackGuard& g) {
    const double length = CycleLength(s);
    if (s.complete) {
        // A finished tween rests at the end of the cycle before the count.
        --s.cycle;
        s.complete = false;
    }
    int cycle = 0;
    if (length >= kMinCycle && to > s.delay)
        cycle = std::min(s.cycle, static_cast<int>((to - s.delay) / length));
    while (s.cycle > cycle) {
        if (s.kind == TweenKind::Sequence) {
            // Through the cycle boundary: this cycle's start, then the previous cycle's end.
            Show(s, 0.0, false, g);
            --s.cycle;
            Show(s, length, false, g);
        } else {
            --s.cycle;
        }
    }
    const double position = std::max(0.0, to - s.delay - static_cast<double>(s.cycle) * length);
    Show(s, position, false, g);
    s.elapsed = to;
    if (s.kind == TweenKind::Sequence && s.timelinePosition <= 0.0)
        s.cycleFresh = s.loopType != LoopType::Yoyo || s.cycle % 2 == 0;
}

bool MoveTo(TweenState& s, double to, bool fire, const PlaybackGuard& g) {
    const double total = TotalLength(s);
    to = std::clamp(to, 0.0, total);
    if (to + kEpsilon >= total)
        to = total;
    if (!s.started) {
        if (to + kEpsilon < s.delay) {
            s.elapsed = to;
            return true;
        }
        Startup(s);
    }
    if (to >= s.elapsed)
        return Forward(s, to, fire, g);
    Backward(s, to, g);
    return true;
}

}  // namespace

TweenState& RootOf(TweenState& tween) {
    TweenState* root = &tween;
    while (root->parent) root = root->parent;
    return *root;
}

bool LinksAlive(const TweenState& s) {
    if (!s.link.IsNull() && !ObjectTable::IsAlive(s.link))
        return false;
    // A killed nested tween no longer touches anything, so its link no longer matters.
    for (const SequenceItem& item : s.items) {
        if (item.tween && !item.tween->killed && !LinksAlive(*item.tween))
            return false;
    }
    return true;
}

void MarkKilled(TweenState& s) {
    s.killed = true;
    for (SequenceItem& item : s.items) {
        if (item.tween)
            MarkKilled(*item.tween);
    }
}

double CycleLength(const TweenState& s) {
    return s.duration;
}

double TotalLength(const TweenState& s) {
    if (Endless(s))
        return std::numeric_limits<double>::infinity();
    return s.delay + s.duration * static_cast<double>(s.loops);
}

bool GoTo(TweenState& s, double time, const PlaybackGuard& g) {
    return MoveTo(s, time, true, g);
}

bool CompleteNow(TweenState& s, const PlaybackGuard& g) {
    if (s.complete)
        return true;
    if (!Endless(s))
        return MoveTo(s, TotalLength(s), true, g);
    if (!s.started)
        Startup(s);
    return EndCycle(s, true, true, g);
}

void RewindNow(TweenState& s) {
    if (!s.started) {
        s.elapsed = 0.0;
        return;
    }
    Backward(s, 0.0, GuardFor(s));
}

}  // namespace engine
