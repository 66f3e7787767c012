#pragma once
// Where the game keeps everything it saves: the preferences file and the log.
//
// The --data-dir option wins; otherwise $XDG_DATA_HOME/knotfall, or ~/.local/share/knotfall when
// XDG_DATA_HOME is unset or not an absolute path (as the XDG base directory rules say).

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataDirectoryEnvironment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    // The process environment's XDG_DATA_HOME and HOME.
    static DataDirectoryEnvironment FromProcess();
};

// The directory to use, without touching the file system; nullopt (and `error` set) when no
// option is given and the environment names no home.
std::optional<std::filesystem::path> ResolveDataDirectory(
    const std::optional<std::filesystem::path>& option, const DataDirectoryEnvironment& environment,
    std::string& error);

// Creates `directory` (and its parents) when missing. False, with `error` naming the path and
// the reason, when it cannot be created or is not a directory.
bool EnsureDirectory(const std::filesystem::path& directory, std::string& error);

}  // namespace engine
