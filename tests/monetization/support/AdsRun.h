#pragma once
// One run of the monetization layer on a virtual clock, for tests that need a fresh engine per
// case: in-memory preferences, the wall clock following the virtual one, the service settings as
// the case sets them, and the ads manager started with the memory report the case names.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/services/ServiceSettings.h"

namespace monetization_testing {

// "available-2048MB" (MAX starts) or "available-400MB" (exactly the built-in threshold).
inline std::string MemoryReport(const char* name) {
    return std::string(KNOTFALL_TEST_DATA_DIR) + "/meminfo/" + name;
}

struct AdsRun {
    static constexpr double kFrame = 1.0 / 60.0;

    explicit AdsRun(const char* memory = "available-2048MB",
                    const std::function<void(ServiceSettings&)>& configure = {}) {
        engine::Preferences::SetCurrent(&prefs);
        engine::WallClock::FollowClock(clock, engine::DateTime::FromUtc(2026, 12, 24, 12));
        engine::Network::SetOverride(true);
        ServiceSettings& settings = Services::Current().settings;
        settings.memoryReport = MemoryReport(memory);
        if (configure)
            configure(settings);
    }
    ~AdsRun() {
        engine::Network::SetOverride(std::nullopt);
        engine::WallClock::FollowSystemTime();
        engine::Preferences::SetCurrent(nullptr);
    }

    // Initialises the manager and waits out the networks' start-up (their first ads loaded).
    AdsManager& Start() {
        AdsManager& manager = AdsManager::Instance();
        manager.Initialize();
        Run(3.5);
        return manager;
    }
    AdsManager& ads() { return AdsManager::Instance(); }
    ServiceSettings& settings() { return Services::Current().settings; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kFrame);
            engine.Tick();
        }
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // The design events reported since the last call.
    std::vector<std::string> NewReports() {
        const std::vector<std::string> all = AnalyticsManager::Journal();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(seen, all.size())),
                                       all.end());
        seen = all.size();
        return fresh;
    }

    engine::Preferences prefs;
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    size_t seen = 0;
};

}  // namespace monetization_testing
