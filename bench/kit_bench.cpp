// The costs behind the kit's choices: what one save of the preferences costs (it decides how
// often the autosave may write), what firing an event and reading the store cost (both happen
// per move and per screen), and what formatting a label costs (every frame on a countdown).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Preferences.h"
#include "kit/database/DatabaseManager.h"
#include "kit/events/Observable.h"
#include "kit/format/StringFormat.h"

namespace {

// A player's store after some play: a few dozen scrambled entries.
void FillLikeAPlayer() {
    using VeskKit::Database::DatabaseManager;
    for (int n = 0; n < 30; ++n) {
        DatabaseManager::SetInt("ChallengeMode_Level_" + std::to_string(n), n % 5);
    }
    DatabaseManager::SetDouble("Coins", 12345.0);
    DatabaseManager::SetInt("Normal_CurrentLevel", 87);
}

void SavePreferences(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "knotfall-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    {
        engine::Preferences prefs(std::filesystem::path(dir) / "preferences.dat");
        engine::Preferences::SetCurrent(&prefs);
        FillLikeAPlayer();
        int level = 0;
        for (auto _ : state) {
            VeskKit::Database::DatabaseManager::SetInt("Normal_CurrentLevel", ++level);
            benchmark::DoNotOptimize(prefs.Save());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SavePreferences)->Unit(benchmark::kMicrosecond);

void ReadScrambledInt(benchmark::State& state) {
    engine::Preferences prefs;
    engine::Preferences::SetCurrent(&prefs);
    FillLikeAPlayer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            VeskKit::Database::DatabaseManager::GetInt("Normal_CurrentLevel", 0));
    }
    engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(ReadScrambledInt);

struct Listener {
    int calls = 0;
    void Heard(int) { ++calls; }
};

void FireNotification(benchmark::State& state) {
    using namespace VeskKit::Events;
    Observable<int> event(ObserverType::Parameter);
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (Listener& listener : listeners) event += Bind<&Listener::Heard>(&listener);
    for (auto _ : state) event.Fire(1);
    benchmark::DoNotOptimize(listeners.front().calls);
}
BENCHMARK(FireNotification)->Arg(1)->Arg(8);

void FormatCountdown(benchmark::State& state) {
    int seconds = 0;
    for (auto _ : state) {
        ++seconds;
        benchmark::DoNotOptimize(
            VeskKit::Format::StringFormat("{0:00}:{1:00}", (seconds / 60) % 60, seconds % 60));
    }
}
BENCHMARK(FormatCountdown);

}  // namespace
BENCHMARK_MAIN();
