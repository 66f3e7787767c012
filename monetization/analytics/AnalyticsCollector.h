#pragma once
// Analytics batches to an HTTP collector. The clients' lines are cut into batches (every 2 s, or
// at 50 events), each written as one file to "analytics/outbox/" in the data directory before it
// is sent, so that a batch the collector has not taken survives the run; batches leave oldest
// first, one at a time, each POSTed as {"batch": ID, "service": NAME, "events": [...]} and
// deleted once the collector answers 2xx. While the collector is away, sending backs off (5 s,
// doubling to 60 s). The batch ID stays the same on every attempt, so a collector that got a
// batch whose answer was lost can tell the second copy.
//
// File and network work run on workers; the collector's address is a secret of the build and is
// only ever logged masked.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BackgroundWork;

class AnalyticsCollector {
public:
    static constexpr float kBatchSeconds = 2.0f;
    static constexpr size_t kBatchEvents = 50;
    static constexpr float kFirstRetrySeconds = 5.0f;
    static constexpr float kLastRetrySeconds = 60.0f;

    AnalyticsCollector(std::string address, std::filesystem::path outbox);
    ~AnalyticsCollector();

    // Lines a client has just written to its file.
    void Collect(const std::string& service, const std::vector<std::string>& lines);
    // Cuts due batches and sends the oldest waiting one; called once a frame.
    void Update(BackgroundWork& work, double now);

    const std::string& Address() const { return address_; }
    // Batches made in this run; batch files waiting in the outbox (as last counted).
    int BatchesMade() const { return made_; }
    int Waiting() const { return waiting_; }

private:
    struct Pending {
        std::vector<std::string> lines;
        double since = 0.0;
    };
    void CutBatch(BackgroundWork& work, const std::string& service, Pending& pending);

    std::string address_;
    std::filesystem::path outbox_;
    std::string runId_;
    std::map<std::string, Pending> pending_;
    int made_ = 0;
    int waiting_ = 0;
    bool sending_ = false;
    double nextSend_ = 0.0;
    float retrySeconds_ = kFirstRetrySeconds;
    double now_ = 0.0;
    // Alive while the collector is: answers arriving after it went are dropped.
    std::shared_ptr<AnalyticsCollector*> self_;
};
