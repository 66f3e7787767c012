/*
 * Runs each piece of work on its own thread and passes the result back through a Job shared by the
 * worker and the list. The worker stores its continuation and sets the finished flag under the
 * job's mutex; Frame, on the main thread, takes the continuation, joins the thread, drops the job
 * and then calls it.
 */
#include "monetization/services/BackgroundWork.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

struct BackgroundWork::Job {
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    bool waitedFor = false;  // settled once already: never waited for again
    Continuation continuation;
    std::thread thread;
};

BackgroundWork::~BackgroundWork() {
    for (auto& job : jobs_)
        if (job->thread.joinable())
            job->thread.join();
}

void BackgroundWork::Run(Work work) {
    auto job = std::make_shared<Job>();
    job->thread = std::thread([job, work = std::move(work)] {
        Continuation continuation;
        try {
            continuation = work();
        } catch (const std::exception& e) {
            // A worker must never take the process down; the caller's time-out covers the answer
            // that now never comes.
            const std::string reason = e.what();
            continuation = [reason] { engine::Log::Error("background work failed: " + reason); };
        }
        std::lock_guard lock(job->mutex);
        job->continuation = std::move(continuation);
        job->finished = true;
        job->finishedChanged.notify_all();
    });
    jobs_.push_back(std::move(job));
}

void BackgroundWork::Frame() {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        Job& job = **it;
        Continuation continuation;
        {
            std::unique_lock lock(job.mutex);
            // With a settle time of 0 this is skipped. The flag is set before waiting, so a job
            // that times out here is just polled in later frames.
            if (!job.finished && settle_.count() > 0 && !job.waitedFor) {
                job.waitedFor = true;
                job.finishedChanged.wait_for(lock, settle_, [&job] { return job.finished; });
            }
            if (!job.finished) {
                ++it;
                continue;
            }
            continuation = std::move(job.continuation);
        }
        // Joined before the erase, since destroying a joinable std::thread terminates the process.
        job.thread.join();
        it = jobs_.erase(it);
        // Called with the lock released and the job gone, so a continuation may call Run: adding
        // to a std::list leaves `it` valid.
        if (continuation)
            continuation();
    }
}
