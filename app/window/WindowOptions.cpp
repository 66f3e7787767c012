/*
 * Binds the window's command-line switches to the fields of the caller's WindowOptions, which
 * CLI11 writes as it parses; a switch that is not given leaves its field's default alone.
 */
#include "app/window/WindowOptions.h"

#include <CLI/CLI.hpp>

// CLI11 keeps references to these fields, so `options` must outlive the parse.
void AddWindowOptions(CLI::App& cli, WindowOptions& options) {
    cli.add_option("--width", options.width, "Window width (default 540)")
        ->check(CLI::Range(64, 8192));
    cli.add_option("--height", options.height, "Window height (default 1170)")
        ->check(CLI::Range(64, 8192));
    // The leading "!" makes the flag store false when given.
    cli.add_flag("!--no-vsync", options.vsync,
                 "Draw as fast as possible instead of at the display's rate");
    cli.add_option("--screenshot", options.screenshot,
                   "Save a PNG of the window once the scene has settled, then quit");
    cli.add_option("--screenshot-after", options.screenshotAfter,
                   "Seconds of play before the screenshot (default 1.5)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-stats", options.frameStats,
                   "Time this many frames after a short warm-up, print the figures, then quit")
        ->check(CLI::PositiveNumber);
}
