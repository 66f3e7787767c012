#include "engine/core/Preparation.h"

#include <utility>

namespace engine {

void Preparation::Add(std::function<void()> job) {
    jobs_.push_back(std::move(job));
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

}  // namespace engine
