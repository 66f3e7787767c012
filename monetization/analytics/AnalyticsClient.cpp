/*
 * Turns events into numbered JSON lines and has background jobs append them to a journal per
 * client. Send gathers lines in memory; Flush hands them to the Writer shared with the job and
 * returns the same lines, so the collector can take them too. AnalyticsClients does this at the
 * end of a frame and swaps the collector when the address changes. On shutdown it flushes, waits
 * for the jobs, and only then lets the collector go.
 */
#include "monetization/analytics/AnalyticsClient.h"

#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "monetization/analytics/AnalyticsCollector.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/tween/Tweens.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/ServiceSettings.h"

namespace {

constexpr float kByteBrewStartSeconds = 0.5f;

double UnixSeconds(engine::DateTime time) {
    // The cast comes before the division, so fractions survive: half of TicksPerSecond past the
    // epoch gives 0.5.
    return static_cast<double>(time.UtcTicks() - engine::DateTime::UnixEpochTicks) /
           engine::DateTime::TicksPerSecond;
}

// Keeps the newest whole lines of `file` that fit in half of kMaxFileBytes once it has passed
// kMaxFileBytes; the shortened copy replaces it in one rename.
void TrimJournal(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size <= AnalyticsClient::kMaxFileBytes)
        return;
    // Copied from the first line that begins in the newest half, without holding the file.
    std::ifstream in(file, std::ios::binary);
    // A file of 1,200,000 bytes is read from 1,200,000 - 524,288 = 675,712. That is probably
    // mid-line, so the rest of that line is skipped next.
    in.seekg(static_cast<std::streamoff>(size - AnalyticsClient::kMaxFileBytes / 2));
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    const std::filesystem::path shortened = file.string() + ".tmp";
    {
        std::ofstream out(shortened, std::ios::binary | std::ios::trunc);
        // Streaming an empty buffer sets the output's fail bit, which would be taken for a write
        // error below. The check lets an empty remainder through.
        if (in.peek() != std::ifstream::traits_type::eof())
            out << in.rdbuf();
        if (!out) {
            std::fprintf(stderr, "analytics: cannot shorten %s\n", file.string().c_str());
            // The journal itself has not been touched yet, so it stays whole when the copy fails.
            return;
        }
    }
    std::filesystem::rename(shortened, file, error);
}

}  // namespace

AnalyticsClient::~AnalyticsClient() {
    WaitForWriter();
}

void AnalyticsClient::Send(nlohmann::ordered_json event) {
    nlohmann::ordered_json line = {{"seq", ++seq_},
                                   {"time", UnixSeconds(engine::WallClock::Now())}};
    // Merged after seq and time, so these come first in the line; an event carrying a key of the
    // same name would replace the value.
    line.update(event);
    unflushed_.push_back(line.dump());
    recent_.Add(std::move(line));
}

void AnalyticsClient::Writer::WriteAll() {
    std::unique_lock lock(mutex);
    while (!pending.empty()) {
        // Takes the whole queue and releases the mutex during the disk work, so Flush can add
        // lines meanwhile. The loop then picks those up, after the ones already written.
        std::deque<std::string> lines = std::move(pending);
        pending.clear();
        const std::filesystem::path target = file;
        lock.unlock();
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
        {
            std::ofstream out(target, std::ios::app | std::ios::binary);
            for (const std::string& text : lines) out << text << '\n';
            if (!out)
                std::fprintf(stderr, "analytics: cannot append to %s\n", target.string().c_str());
        }
        TrimJournal(target);
        lock.lock();
    }
    // Cleared under the same lock that found the queue empty. Flush therefore either adds lines
    // this job still sees, or finds writing false and starts a new job.
    writing = false;
    idle.notify_all();
}

std::vector<std::string> AnalyticsClient::Flush(BackgroundWork& work) {
    // Emptied on each call, so these lines are handed out once; a caller that ignores the result
    // keeps them from the collector. They are returned even when there is no file to write.
    std::vector<std::string> lines = std::exchange(unflushed_, {});
    std::lock_guard lock(writer_->mutex);
    if (lines.empty() || writer_->file.empty())
        return lines;
    writer_->pending.insert(writer_->pending.end(), lines.begin(), lines.end());
    if (writer_->writing)
        return lines;  // the worker that runs takes these too, in order
    writer_->writing = true;
    // The job shares ownership of the Writer and does not touch the client. WriteAll takes the
    // mutex held here, so it gets going only after this function returns.
    work.Run([writer = writer_]() -> BackgroundWork::Continuation {
        writer->WriteAll();
        return nullptr;
    });
    return lines;
}

void AnalyticsClient::WaitForWriter() {
    std::unique_lock lock(writer_->mutex);
    // Covers flushed lines only; events sent since the last Flush are not waited for.
    writer_->idle.wait(lock, [this] { return !writer_->writing; });
}

AnalyticsClients::AnalyticsClients()
    : work_(engine::Engine::Current().System<BackgroundWork>()) {
    const std::filesystem::path& data = Services::Current().dataDirectory;
    if (data.empty())
        return;
    for (AnalyticsClient* client : All()) client->SetFile(data / "analytics" / (client->Service() + ".jsonl"));
}

AnalyticsClients::~AnalyticsClients() {
    // Must come before the collector goes, since it passes on the last lines that the collector
    // then saves.
    WriteAll();
    collector_.reset();  // keeps what it had not sent in the outbox
}

void AnalyticsClients::WriteAll() {
    BackgroundWork& work = work_;
    for (AnalyticsClient* client : All()) {
        const std::vector<std::string> lines = client->Flush(work);
        if (collector_)
            collector_->Collect(client->Service(), lines);
    }
    // A separate loop, so the clients' jobs are all handed over before the first wait.
    for (AnalyticsClient* client : All()) client->WaitForWriter();
}

void AnalyticsClients::StartByteBrew() {
    engine::Tweens::DelayedCall(kByteBrewStartSeconds, [this] { byteBrewInitialized = true; })
        .SetUpdate(engine::UpdateType::Real);
}

void AnalyticsClients::LateFrame() {
    BackgroundWork& work = work_;
    const Services& services = Services::Current();
    const std::string& address = services.settings.collectorAddress;
    // Follows the settings: a new address takes over (the old collector keeps what it had not
    // cut yet in the outbox, which the new one sends).
    if (!collector_ || collector_->Address() != address) {
        // The old collector goes first, so its leftover batches are in the outbox when the new one
        // counts the files there.
        collector_.reset();
        if (!address.empty() && !services.dataDirectory.empty())
            collector_ = std::make_unique<AnalyticsCollector>(
                address, services.dataDirectory / "analytics" / "outbox");
    }
    for (AnalyticsClient* client : All()) {
        const std::vector<std::string> lines = client->Flush(work);
        if (collector_)
            collector_->Collect(client->Service(), lines);
    }
    // After collecting, so lines that fill a batch this frame are cut in this frame.
    if (collector_)
        collector_->Update(work, engine::Time::realtimeSinceStartup());
}

AnalyticsClients* AnalyticsClients::Current() {
    if (!engine::Engine::HasCurrent())
        return nullptr;
    return &engine::Engine::Current().System<AnalyticsClients>();
}
