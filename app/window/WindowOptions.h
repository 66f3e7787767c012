#pragma once
// Command-line options of the windowed game.

#include <optional>
#include <string>

namespace CLI {
class App;
}

struct WindowOptions {
    int width = 540;
    int height = 1170;
    bool vsync = true;
    std::string screenshot;           // save the screen here once the scene has settled, then quit
    double screenshotAfter = 1.5;     // seconds of play before the screenshot
    std::optional<int> frameStats;    // measure this many frames, print their times, then quit
};

void AddWindowOptions(CLI::App& cli, WindowOptions& options);
