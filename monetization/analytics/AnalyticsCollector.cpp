/*
 * Groups event lines per service into batch files in an outbox and posts them to the collector
 * address one at a time, oldest first. Collect gathers lines, and Update cuts batches that are old
 * or full enough, then starts a send if none is running and the wait is over. File and network
 * work runs in background jobs on copied values; the send's result comes back in a continuation
 * that sets the time of the next try. A batch file is deleted only after a 2xx answer, so unsent
 * batches carry over to later runs.
 */
#include "monetization/analytics/AnalyticsCollector.h"

#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "monetization/analytics/AnalyticsFiles.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/HttpAddress.h"
#include "monetization/services/ServiceSettings.h"

namespace {

constexpr auto kTimeout = std::chrono::seconds(5);

// Batch files sort oldest first by name: the run's start time, then the run, then the batch.
std::vector<std::filesystem::path> BatchFiles(const std::filesystem::path& outbox) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing outbox sets the error and gives an empty range, so the result is an empty list.
    // The extension test passes over .part files still being written and .damaged ones set aside.
    for (const auto& entry : std::filesystem::directory_iterator(outbox, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void WriteAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Written beside the target and renamed once complete, so a listing never picks up a
    // half-written batch.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "analytics: cannot write %s\n", temporary.string().c_str());
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
}

// Sends the oldest batch file; true when the collector took it (and the file is gone).
struct SendResult {
    // Either sent or nothingToSend is true, or problem says why the batch was not delivered.
    bool sent = false;
    bool nothingToSend = false;
    // Batch files left in the outbox as this send saw it, less the one it delivered or set aside.
    int waiting = 0;
    std::string problem;
};

SendResult SendOldest(const std::string& address, const std::filesystem::path& outbox) {
    SendResult result;
    std::vector<std::filesystem::path> files = BatchFiles(outbox);
    result.waiting = static_cast<int>(files.size());
    if (files.empty()) {
        result.nothingToSend = true;
        return result;
    }
    std::error_code sizeError;
    const uintmax_t size = std::filesystem::file_size(files.front(), sizeError);
    // The size is checked before reading, so an oversized file is never loaded into memory. A file
    // of exactly kMaxBatchBytes still passes.
    std::string problem = sizeError ? sizeError.message()
                          : size > kMaxBatchBytes
                              ? "larger than " + std::to_string(kMaxBatchBytes) + " bytes"
                              : std::string();
    std::stringstream text;
    if (problem.empty()) {
        std::ifstream in(files.front(), std::ios::binary);
        text << in.rdbuf();
        problem = BatchProblem(text.str());
    }
    if (!problem.empty()) {
        // A damaged batch is kept aside, not sent and not lost.
        std::error_code error;
        // The new extension takes the file out of later listings; otherwise it would stay the
        // oldest and hold up the batches behind it.
        std::filesystem::rename(files.front(), files.front().string() + ".damaged", error);
        result.problem = files.front().filename().string() + " is damaged (" + problem +
                         "); kept aside";
        result.waiting -= 1;
        return result;
    }
    const auto http = ParseHttpAddress(address);
    if (!http) {
        result.problem = "the collector address is not an http:// or https:// address";
        return result;
    }
    httplib::Client client(http->origin);
    // Each limit applies to its own phase, so one send can last longer than a single timeout.
    client.set_connection_timeout(kTimeout);
    client.set_read_timeout(kTimeout);
    client.set_write_timeout(kTimeout);
    const auto response = client.Post(http->path, text.str(), "application/json");
    // No response at all, such as a refused connection or a timeout. The file stays in place and
    // is tried again.
    if (!response) {
        result.problem = httplib::to_string(response.error());
        return result;
    }
    // A 204 counts as taken, while a 302 or 500 leaves the file for another try.
    if (response->status < 200 || response->status >= 300) {
        result.problem = "HTTP " + std::to_string(response->status);
        return result;
    }
    std::error_code error;
    // Removed only now, so a batch whose answer got lost is sent again with the same id in its
    // body.
    std::filesystem::remove(files.front(), error);
    result.sent = true;
    result.waiting -= 1;
    return result;
}

}  // namespace

AnalyticsCollector::AnalyticsCollector(std::string address, std::filesystem::path outbox)
    : address_(std::move(address)),
      outbox_(std::move(outbox)),
      self_(std::make_shared<AnalyticsCollector*>(this)) {
    char id[64];
    // The start time is padded to ten digits so that names sort by time: time 1234 and process 77
    // give "0000001234-77". The process id tells apart two processes started in the same second.
    std::snprintf(id, sizeof id, "%010lld-%d", static_cast<long long>(std::time(nullptr)),
                  static_cast<int>(::getpid()));
    runId_ = id;
    // Counts batches left by earlier runs, which the first sends will work through.
    waiting_ = static_cast<int>(BatchFiles(outbox_).size());
    engine::Log::Info("analytics: sending batches to " + Masked(address_));
}

// Clears the shared pointer first, so a send finishing later sees that the collector is gone. The
// remaining lines are then written directly, not through a background job.
AnalyticsCollector::~AnalyticsCollector() {
    *self_ = nullptr;
    // What was not cut into a batch yet goes to the outbox now, for the next run to send.
    for (auto& [service, pending] : pending_) {
        if (pending.lines.empty())
            continue;
        nlohmann::json events = nlohmann::json::array();
        for (const std::string& line : pending.lines) events.push_back(nlohmann::json::parse(line));
        char name[128];
        std::snprintf(name, sizeof name, "%s-%06d-%s", runId_.c_str(), ++made_, service.c_str());
        WriteAtomically(outbox_ / (std::string(name) + ".json"),
                        nlohmann::json{{"batch", name}, {"service", service}, {"events", events}}.dump());
    }
}

void AnalyticsCollector::Collect(const std::string& service, const std::vector<std::string>& lines) {
    if (lines.empty())
        return;
    Pending& pending = pending_[service];
    // Set only for the first line of a batch, so its age counts from the oldest line: lines
    // arriving at 10 and 14 seconds are due at 10 + kBatchSeconds. The time is the one given to
    // the last Update.
    if (pending.lines.empty())
        pending.since = now_;
    pending.lines.insert(pending.lines.end(), lines.begin(), lines.end());
}

void AnalyticsCollector::CutBatch(BackgroundWork& work, const std::string& service,
                                  Pending& pending) {
    char name[128];
    // The number is taken here, not in the job, so batches are numbered in the order they are cut.
    // Six digits keep 000009 sorting before 000010.
    std::snprintf(name, sizeof name, "%s-%06d-%s", runId_.c_str(), ++made_, service.c_str());
    const std::filesystem::path path = outbox_ / (std::string(name) + ".json");
    std::vector<std::string> lines = std::exchange(pending.lines, {});
    // Counted before the file exists; the next send's result replaces the figure with one from a
    // listing.
    ++waiting_;
    work.Run([path, id = std::string(name), service, lines = std::move(lines)] {
        nlohmann::json events = nlohmann::json::array();
        // Each line is parsed back so the batch holds JSON objects and not quoted strings. Lines
        // have to be valid JSON, because parse throws on anything else.
        for (const std::string& line : lines) events.push_back(nlohmann::json::parse(line));
        WriteAtomically(path, nlohmann::json{{"batch", id}, {"service", service}, {"events", events}}.dump());
        return BackgroundWork::Continuation();
    });
}

void AnalyticsCollector::Update(BackgroundWork& work, double now) {
    now_ = now;
    // A batch takes whatever has gathered, so it can hold more than kBatchEvents lines when many
    // arrive in one frame.
    for (auto& [service, pending] : pending_)
        if (!pending.lines.empty() &&
            (now - pending.since >= kBatchSeconds || pending.lines.size() >= kBatchEvents))
            CutBatch(work, service, pending);
    // Polled even when nothing seems to wait: a batch cut a moment ago may still be on its way to
    // the disk when a listing runs.
    if (sending_ || now < nextSend_)
        return;
    sending_ = true;
    // The job gets copies and the shared pointer, never the collector itself. The continuation
    // changes collector members without a lock, so it has to run on the thread that calls Update.
    work.Run([address = address_, outbox = outbox_, self = self_]() -> BackgroundWork::Continuation {
        SendResult result = SendOldest(address, outbox);
        return [self, result] {
            AnalyticsCollector* collector = *self;
            if (!collector)
                return;
            collector->sending_ = false;
            collector->waiting_ = result.waiting;
            if (result.sent) {
                // The next send time is left in the past, so a backlog goes out one batch after
                // another without a pause.
                collector->retrySeconds_ = kFirstRetrySeconds;
                return;
            }
            if (result.nothingToSend) {
                collector->nextSend_ = collector->now_ + kBatchSeconds;
                return;
            }
            if (!result.problem.empty())
                engine::Log::Warning("analytics: a batch waits for the collector (" +
                                     result.problem + ")");
            // Waits for the current delay and then doubles it up to the limit: a first delay of r
            // gives waits of r, 2r and 4r. A successful send sets it back. Setting a damaged batch
            // aside also counts as a problem and brings a wait.
            collector->nextSend_ = collector->now_ + collector->retrySeconds_;
            collector->retrySeconds_ = std::min(collector->retrySeconds_ * 2.0f, kLastRetrySeconds);
        };
    });
}
