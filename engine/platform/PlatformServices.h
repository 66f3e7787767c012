#pragma once
// Start-up of the platform services, called once by the app before the engine runs:
//
//   auto platform = engine::PlatformServices::Start({.dataDirectory = dataDirOption,
//                                                    .headless = headless}, error);
//   if (!platform) { print error; exit 1 }
//
// Start resolves and creates the data directory (DataDirectory.h), sends the log file there,
// loads the preferences from it and installs them as Preferences::Current(), and chooses the
// reachability back-end (fixed "reachable" when headless, the system's otherwise). Keep the
// returned object for the whole run: its destruction saves the preferences and closes the log
// file. The wall clock is not touched: a headless app binds it to its virtual clock itself
// (WallClock::FollowClock).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Preferences.h"

namespace engine {

struct PlatformOptions {
    std::optional<std::filesystem::path> dataDirectory;  // --data-dir; default per DataDirectory.h
    // --fresh-data: start without saved state. Removes what the game keeps in the directory (the
    // preferences, their unfinished save and damaged copies, the log) and nothing else.
    bool freshData = false;
    bool headless = false;
};

class PlatformServices {
public:
    static constexpr const char* kPreferencesFileName = "preferences.dat";
    static constexpr const char* kLogFileName = "knotfall.log";

    // Null, with `error` saying why, when there is no usable data directory.
    static std::unique_ptr<PlatformServices> Start(const PlatformOptions& options,
                                                   std::string& error);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }
    Preferences& preferences() { return *preferences_; }

private:
    explicit PlatformServices(std::filesystem::path dataDirectory);

    std::filesystem::path dataDirectory_;
    std::unique_ptr<Preferences> preferences_;
};

}  // namespace engine
