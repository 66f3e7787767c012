#include "engine/core/Preparation.h"

#include <chrono>
#include <utility>

namespace engine {

void Preparation::Add(std::function<void()> job) {
    jobs_.push_back(std::move(job));
}

void Preparation::Continue(std::function<void()> job) {
    jobs_.push_front(std::move(job));
}

bool Preparation::RunNext() {
    if (jobs_.empty())
        return false;
    // Taken off the queue before it runs: a job may queue more work behind itself.
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    job();
    ++done_;
    return true;
}

void Preparation::RunFor(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto slice = std::chrono::duration<double>(seconds);
    do {
        if (!RunNext())
            return;
    } while (std::chrono::steady_clock::now() - start < slice);
}

}  // namespace engine
