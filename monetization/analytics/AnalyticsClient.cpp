#include "monetization/analytics/AnalyticsClient.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/tween/Tweens.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/ServiceSettings.h"

namespace {

constexpr float kByteBrewStartSeconds = 0.5f;

double UnixSeconds(engine::DateTime time) {
    return static_cast<double>(time.UtcTicks() - engine::DateTime::UnixEpochTicks) /
           engine::DateTime::TicksPerSecond;
}

}  // namespace

AnalyticsClient::~AnalyticsClient() {
    WaitUntilWritten();
}

void AnalyticsClient::Send(nlohmann::ordered_json event) {
    nlohmann::ordered_json line = {{"seq", ++seq_},
                                   {"time", UnixSeconds(engine::WallClock::Now())}};
    line.update(event);
    unflushed_.push_back(line.dump());
    recent_.Add(std::move(line));
}

void AnalyticsClient::Writer::WriteAll() {
    std::unique_lock lock(mutex);
    while (!pending.empty()) {
        std::deque<std::string> lines = std::move(pending);
        pending.clear();
        const std::filesystem::path target = file;
        lock.unlock();
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
        std::ofstream out(target, std::ios::app | std::ios::binary);
        for (const std::string& text : lines) out << text << '\n';
        if (!out)
            std::fprintf(stderr, "analytics: cannot append to %s\n", target.string().c_str());
        lock.lock();
    }
    writing = false;
    idle.notify_all();
}

void AnalyticsClient::Flush(BackgroundWork& work) {
    if (unflushed_.empty())
        return;
    std::vector<std::string> lines = std::exchange(unflushed_, {});
    std::lock_guard lock(writer_->mutex);
    if (writer_->file.empty())
        return;
    writer_->pending.insert(writer_->pending.end(), lines.begin(), lines.end());
    if (writer_->writing)
        return;  // the worker that runs takes these too, in order
    writer_->writing = true;
    work.Run([writer = writer_]() -> BackgroundWork::Continuation {
        writer->WriteAll();
        return nullptr;
    });
}

void AnalyticsClient::WaitUntilWritten() {
    if (!unflushed_.empty() && !writer_->file.empty()) {
        std::lock_guard lock(writer_->mutex);
        writer_->pending.insert(writer_->pending.end(), unflushed_.begin(), unflushed_.end());
    }
    unflushed_.clear();
    std::unique_lock lock(writer_->mutex);
    writer_->idle.wait(lock, [this] { return !writer_->writing; });
    if (!writer_->pending.empty()) {
        writer_->writing = true;
        lock.unlock();
        writer_->WriteAll();
    }
}

AnalyticsClients::AnalyticsClients() {
    const std::filesystem::path& data = Services::Current().dataDirectory;
    if (data.empty())
        return;
    for (AnalyticsClient* client : All()) client->SetFile(data / "analytics" / (client->Service() + ".jsonl"));
}

AnalyticsClients::~AnalyticsClients() {
    for (AnalyticsClient* client : All()) client->WaitUntilWritten();
}

void AnalyticsClients::StartByteBrew() {
    engine::Tweens::DelayedCall(kByteBrewStartSeconds, [this] { byteBrewInitialized = true; })
        .SetUpdate(engine::UpdateType::Real);
}

void AnalyticsClients::LateFrame() {
    BackgroundWork& work = engine::Engine::Current().System<BackgroundWork>();
    for (AnalyticsClient* client : All()) client->Flush(work);
}

AnalyticsClients* AnalyticsClients::Current() {
    if (!engine::Engine::HasCurrent())
        return nullptr;
    return &engine::Engine::Current().System<AnalyticsClients>();
}
