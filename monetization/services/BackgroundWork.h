#pragma once
// Work that must not hold up a frame (HTTP requests, file writes of the service clients) runs on
// a thread of its own; what it hands back runs on the main thread, at the start of a later frame,
// as the platform SDKs continue their answers on the game's thread.
//
//   engine.System<BackgroundWork>().Run([address] {
//       auto body = Download(address);                      // on the worker
//       return [body] { Apply(body); };                      // later, on the main thread
//   });
//
// Headless runs move a virtual clock much faster than a request takes, so they may set a settle
// time: a frame then waits (really) up to that long for work started in an earlier frame before
// it hands out answers. Work still running after its wait is treated as slow from then on and is
// never waited for again, so a server that never answers costs one settle time, not a frame each.
// The window sets none: its frames never wait.
//
// The system joins every worker when the engine goes; answers that arrive after that are dropped.

#include <chrono>
#include <functional>
#include <list>
#include <memory>

#include "engine/core/Engine.h"

class BackgroundWork final : public engine::EngineSystem {
public:
    using Continuation = std::function<void()>;
    using Work = std::function<Continuation()>;

    ~BackgroundWork() override;

    // Runs `work` on a new thread; the continuation it returns (if any) runs on the main thread.
    void Run(Work work);
    void SetSettleTime(std::chrono::milliseconds settle) { settle_ = settle; }
    // Work started and not yet handed back.
    size_t Pending() const { return jobs_.size(); }

    // Before the frame's tweens and routines, so their timers see the answers of this frame.
    int Order() const override { return -100; }
    void Frame() override;

private:
    struct Job;
    std::list<std::shared_ptr<Job>> jobs_;
    std::chrono::milliseconds settle_{0};
};
