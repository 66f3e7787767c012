/*
 * Brings up the data directory, log file, preferences and reachability back-end in a fixed order,
 * and takes the preferences and log down in reverse. Start returns null before it removes or
 * installs anything if the directory cannot be resolved or created. The returned object owns the
 * preferences, while the log file and the installed back-end are process-wide.
 */
#include "engine/platform/PlatformServices.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Network.h"

namespace engine {
namespace {

// Everything Start and the game write into the data directory, by file name.
bool IsGameFile(const std::filesystem::path& name) {
    const std::string text = name.string();
    const std::string preferences = PlatformServices::kPreferencesFileName;
    return text == preferences || text == preferences + ".tmp" ||
           text.starts_with(preferences + ".damaged") || text == PlatformServices::kLogFileName;
}

void RemoveGameFiles(const std::filesystem::path& directory) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        // Only regular files directly in the directory are removed; a subdirectory with a matching
        // name stays.
        if (entry.is_regular_file(ec) && IsGameFile(entry.path().filename())) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

}  // namespace

PlatformServices::PlatformServices(std::filesystem::path dataDirectory)
    : dataDirectory_(std::move(dataDirectory)) {}

std::unique_ptr<PlatformServices> PlatformServices::Start(const PlatformOptions& options,
                                                          std::string& error) {
    std::optional<std::filesystem::path> directory =
        ResolveDataDirectory(options.dataDirectory, DataDirectoryEnvironment::FromProcess(), error);
    if (!directory || !EnsureDirectory(*directory, error))
        return nullptr;
    // Must come before the log is opened and the preferences are loaded, or the old state would be
    // read back in.
    if (options.freshData)
        RemoveGameFiles(*directory);

    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<PlatformServices> services(new PlatformServices(*directory));
    // Set before the preferences are constructed, because loading them can already log a damaged
    // or unreadable file.
    Log::SetFile((*directory / kLogFileName).string());
    services->preferences_ = std::make_unique<Preferences>(*directory / kPreferencesFileName);
    Preferences::SetCurrent(services->preferences_.get());
    if (options.headless) {
        Network::SetBackend(std::make_unique<FixedReachability>());
    } else {
        Network::SetBackend(std::make_unique<SystemReachability>());
    }
    return services;
}

PlatformServices::~PlatformServices() {
    // The preferences uninstall themselves and save on destruction; the log file goes last so
    // that a failing final save is still written to it.
    preferences_.reset();
    Log::SetFile("");
}

}  // namespace engine
