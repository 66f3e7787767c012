/*
 * Runs coroutines across frames. Start steps a routine to its first wait; AfterFixedStep and
 * AfterFrame then resume those whose wait is over, and Step records what the next wait needs.
 * Stopping only marks an entry, and RemoveFinished destroys its frame once no routine is being
 * resumed.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Waits end on sums of frame times; count a wait as over within this margin.
constexpr double kEpsilon = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle)
            entry.handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner) {
    // From here on the scheduler owns the frame, which RemoveFinished or the destructor destroys.
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    const uint64_t id = nextId_++;
    entries_.push_back({id, owner, handle, 0, 0, 0.0, false, false});
    const bool waiting = Step(entries_.size() - 1);
    RemoveFinished();
    return waiting ? RoutineHandle{id} : RoutineHandle{};
}

// A routine may stop itself: it runs on to its next wait and its frame is destroyed after that.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& entry : entries_) {
        if (entry.id == handle.id)
            entry.stopped = true;
    }
    RemoveFinished();
}

void RoutineScheduler::StopAll(ObjectId owner) {
    if (owner.IsNull())
        return;
    for (Entry& entry : entries_) {
        if (entry.owner == owner)
            entry.stopped = true;
    }
    RemoveFinished();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::AfterFixedStep() {
    ++fixedSteps_;
    Resume(Phase::Fixed);
}

void RoutineScheduler::AfterFrame() {
    Resume(Phase::Frame);
}

bool RoutineScheduler::OwnerAllows(const Entry& entry) const {
    if (entry.owner.IsNull())
        return true;
    // Null once the owner is destroyed, and also when the owner is not a Component.
    const auto* owner = dynamic_cast<const Component*>(ObjectTable::Lookup(entry.owner));
    return owner && owner->isActiveAndEnabled();
}

bool RoutineScheduler::Ready(const Entry& entry, Phase phase) const {
    const TimeState& t = engine_.time();
    const RoutineWait& wait = entry.handle.promise().wait;
    if (std::holds_alternative<WaitForFixedUpdate>(wait)) {
        // The count goes up before the pass, so a wait begun at count 5 ends in the pass that
        // makes it 6. One begun during that pass stores 6 and waits for the next step.
        return phase == Phase::Fixed && fixedSteps_ > entry.waitStep;
    }
    if (phase != Phase::Frame)
        return false;
    if (std::holds_alternative<NextFrame>(wait))
        return t.frameCount > entry.waitFrame;
    if (std::holds_alternative<WaitForSeconds>(wait))
        return t.time + kEpsilon >= entry.until;
    if (std::holds_alternative<WaitForSecondsRealtime>(wait)) {
        return t.unscaledTime + kEpsilon >= entry.until;
    }
    const auto& until = std::get<WaitUntil>(wait);
    // An empty condition counts as met, since calling an empty std::function throws.
    return !until.condition || until.condition();
}

bool RoutineScheduler::Step(size_t index) {
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    // While a routine runs nothing is erased, so `index` stays valid; but it may start others and
    // grow `entries_`, so index again afterwards.
    ++resuming_;
    handle.resume();
    --resuming_;
    Entry& entry = entries_[index];
    entry.running = false;
    // final_suspend suspends, so a finished frame still exists until RemoveFinished destroys it.
    if (handle.done()) {
        entry.stopped = true;
        return false;
    }
    const TimeState& t = engine_.time();
    entry.waitFrame = t.frameCount;
    entry.waitStep = fixedSteps_;
    const RoutineWait& wait = handle.promise().wait;
    if (const auto* seconds = std::get_if<WaitForSeconds>(&wait)) {
        // A wait begun inside a fixed step counts from that step's time: at fixedTime 2.0, waiting
        // 0.5 seconds sets `until` to 2.5, which Ready compares with t.time.
        entry.until = (t.inFixedStep ? t.fixedTime : t.time) + seconds->seconds;
    } else if (const auto* real = std::get_if<WaitForSecondsRealtime>(&wait)) {
        entry.until = t.unscaledTime + real->seconds;
    }
    return !entry.stopped;
}

void RoutineScheduler::Resume(Phase phase) {
    // Held above zero for the whole pass, so that a Start or Stop made by a routine can't erase
    // entries and shift the indexes.
    ++resuming_;
    // Only the routines that exist now; ones started meanwhile wait for the next pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped)
            continue;
        if (!OwnerAllows(entries_[i])) {
            // Stopped for good, not paused: enabling the owner again doesn't bring the routine
            // back.
            entries_[i].stopped = true;
            continue;
        }
        if (Ready(entries_[i], phase))
            Step(i);
    }
    --resuming_;
    RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
    if (resuming_ > 0)
        return;
    auto finished = [](const Entry& e) {
        return e.stopped && !e.running;
    };
    for (Entry& entry : entries_) {
        if (finished(entry)) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
