#pragma once
// The program's command line.

#include <optional>
#include <string>
#include <utility>

#include "app/window/WindowOptions.h"
#include "game/core/GameMode.h"

struct Options {
    bool headless = false;      // no window, no sound, a virtual clock
    std::optional<int> frames;  // run this many frames, then quit
    std::string script;         // scenario script to run ("-" for standard input)
    std::string frameTimes;     // with a script: each frame's wall time is written to this file
    std::string assetsDir;      // the assets folder (empty: ./assets)
    std::string dataDir;        // saved state and the log (empty: the default place)
    bool freshData = false;     // start without saved state
    // Open this level (mode, 0-based index) instead of the menu: designers and screenshots.
    std::optional<std::pair<GameMode, int>> level;
    // Start on the splash and the loading stage (true) or straight on the menu scene: by default
    // a plain run starts on the splash, and --level and scripts take the fast path.
    std::optional<bool> splash;
    bool StartsOnSplash() const { return splash.value_or(!level && script.empty()); }
    WindowOptions window;  // the windowed game's own options
};

// Parses the command line. Returns the exit code to stop with (0 after --help, 2 on a bad
// option), or nothing to carry on.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);
