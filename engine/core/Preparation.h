#pragma once
// Work done ahead of the screens that need it: templates parsed, sounds decoded, glyphs rendered,
// shaders built. Whatever does it first pays for it, and a screen that finds it undone pays on
// the frame it appears, which is a hitch a player sees. So start-up queues the work here and a
// loading screen runs it (`PreparationRunner` on the splash and the loading stage) a slice of each
// frame at a time, so that the loading screen's own frames stay smooth too. Work still queued
// when the loading ends is simply done where it is first needed, as it would be without this
// queue.
//
// The jobs only fill caches that are filled on demand anyway (Resources, the glyph atlas, the
// driver's shaders): running them earlier or later, or never, changes nothing but when the cost
// is paid. Each job is one file, a few dozen glyphs or a slice of a longer piece of work, a
// fraction of a frame.

#include <deque>
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class Preparation final : public EngineSystem {
public:
    // Queues a job behind those already queued.
    void Add(std::function<void()> job);
    // Queues a job ahead of all others: a job split in slices (a long decode, a painting in
    // bands) queues its rest this way, so that it is done before the jobs queued after it, which
    // may need it.
    void Continue(std::function<void()> job);
    // Runs the oldest queued job; false when there was none.
    bool RunNext();
    // Runs jobs, oldest first, while less than `seconds` have passed since the call began: at
    // least one when any is queued.
    void RunFor(double seconds);
    size_t pending() const { return jobs_.size(); }
    size_t done() const { return done_; }

private:
    std::deque<std::function<void()>> jobs_;
    size_t done_ = 0;
};

}  // namespace engine
