/*
 * Chooses the save directory from an option and two environment variables, and creates it as a
 * separate step. The environment is passed in as a value, so the choice itself depends only on its
 * arguments.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <system_error>

namespace engine {

DataDirectoryEnvironment DataDirectoryEnvironment::FromProcess() {
    DataDirectoryEnvironment environment;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"))
        environment.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME"))
        environment.home = home;
    return environment;
}

std::optional<std::filesystem::path> ResolveDataDirectory(
    const std::optional<std::filesystem::path>& option, const DataDirectoryEnvironment& environment,
    std::string& error) {
    // Taken exactly as given: it may be relative, and no "knotfall" is appended.
    if (option && !option->empty())
        return *option;
    // An empty or relative value such as "data" fails this test and falls through to HOME.
    if (environment.xdgDataHome && std::filesystem::path(*environment.xdgDataHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgDataHome) / "knotfall";
    }
    if (environment.home && !environment.home->empty()) {
        return std::filesystem::path(*environment.home) / ".local" / "share" / "knotfall";
    }
    error = "no data directory: HOME and XDG_DATA_HOME are unset; pass --data-dir DIR";
    return std::nullopt;
}

bool EnsureDirectory(const std::filesystem::path& directory, std::string& error) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, and a directory that already
    // exists is not an error.
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        error = "cannot create data directory " + directory.string() + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(directory, ec)) {
        error = "data directory " + directory.string() + " is not a directory";
        return false;
    }
    return true;
}

}  // namespace engine
