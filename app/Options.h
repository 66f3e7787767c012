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
    // Where the run starts: the splash and the loading stage, straight on the menu scene, or the
    // developer's ad test screen over the loading stage. By default a plain run starts on the
    // splash, and --level and scripts take the fast path to the menu.
    enum class Start { Splash, Menu, AdsTest };
    std::optional<Start> start;
    Start StartsAt() const {
        return start.value_or(!level && script.empty() ? Start::Splash : Start::Menu);
    }
    WindowOptions window;  // the windowed game's own options
};

// Parses the command line. Returns the exit code to stop with (0 after --help, 2 on a bad
// option), or nothing to carry on.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);
