#pragma once
// The clients of the four analytics services (GameAnalytics, ByteBrew, AppsFlyer, Firebase
// Analytics). Each takes its service's events in the service's own form and writes them as JSON
// lines to its own file in the data directory ("analytics/<service>.jsonl"); writing happens on a
// worker, one write at a time per client, so lines keep their order and frames never wait on the
// disk.
//
// Each line carries the client's sequence number ("seq") and the wall-clock time in seconds since
// 1970 ("time"). No identifier or address of the build ever goes into an event: callers pass
// masked forms.

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RecentWindow.h"

class AnalyticsCollector;
class BackgroundWork;

class AnalyticsClient {
public:
    static constexpr size_t kRecentCapacity = 200;
    // The file is a local journal, never read back to send (the collector takes the lines as
    // they are made): past this size its older half goes, so months of play keep it small.
    static constexpr uintmax_t kMaxFileBytes = 1u << 20;

    explicit AnalyticsClient(std::string service) : service_(std::move(service)) {}
    ~AnalyticsClient();

    const std::string& Service() const { return service_; }
    void Send(nlohmann::ordered_json event);

    // Where the lines go; empty: kept in memory only (tests).
    void SetFile(std::filesystem::path file) { writer_->file = std::move(file); }
    const std::filesystem::path& File() const { return writer_->file; }
    // Hands the events sent since the last flush to a worker that appends them to the file, and
    // returns them.
    std::vector<std::string> Flush(BackgroundWork& work);
    // Blocks until every event flushed so far is in the file.
    void WaitForWriter();
    // The latest events sent, oldest first.
    std::vector<nlohmann::ordered_json> Recent() const { return recent_.ToVector(); }

private:
    struct Writer {
        std::mutex mutex;
        std::condition_variable idle;
        std::filesystem::path file;
        std::deque<std::string> pending;
        bool writing = false;
        void WriteAll();
    };

    std::string service_;
    int64_t seq_ = 0;
    std::vector<std::string> unflushed_;
    engine::RecentWindow<nlohmann::ordered_json> recent_{kRecentCapacity};
    std::shared_ptr<Writer> writer_ = std::make_shared<Writer>();
};

// The four clients of the running engine, flushed at the end of every frame.
class AnalyticsClients final : public engine::EngineSystem {
public:
    AnalyticsClient gameAnalytics{"gameanalytics"};
    AnalyticsClient byteBrew{"bytebrew"};
    AnalyticsClient appsFlyer{"appsflyer"};
    AnalyticsClient firebase{"firebase"};

    AnalyticsClients();
    ~AnalyticsClients() override;
    std::array<AnalyticsClient*, 4> All() { return {&gameAnalytics, &byteBrew, &appsFlyer, &firebase}; }

    // ByteBrew's library reports itself ready a moment after it is started.
    bool byteBrewInitialized = false;
    void StartByteBrew();

    void LateFrame() override;
    // Hands every event sent so far to the files (and the collector) and waits until the files
    // hold them: the scenario state reads the files, and shutdown loses nothing.
    void WriteAll();
    // The collector sending batches, while one is set up (an address and a data directory).
    AnalyticsCollector* Collector() { return collector_.get(); }

    // The running engine's clients, made on first use; null with no engine.
    static AnalyticsClients* Current();

private:
    // Made before the clients, so it outlives them: their last writes are joined when it goes.
    BackgroundWork& work_;
    std::unique_ptr<AnalyticsCollector> collector_;
};
