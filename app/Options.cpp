/*
 * Turns the command line into an Options value. CLI11 writes plain flags and values into the
 * caller's struct, while --level and --start land in local strings that are converted after the
 * parse. CLI11 checks what it can during the parse, such as a negative frame count or an unknown
 * start word, and the level's mode and index are checked by hand afterwards. Both kinds of failure
 * end in exit code 2.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/automation/ScenarioArguments.h"

// The options may be partly filled when an exit code comes back, so use them only after an empty
// result.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Knotfall: drag the pins, untangle the ropes."};
    cli.add_flag("--headless", options.headless,
                 "Run without a window or sound, on a virtual clock (60 frames per second)");
    cli.add_option("--frames", options.frames, "Quit after this many frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--script", options.script,
                   "Run a scenario script, one command a line ('-' reads standard input), "
                   "then quit");
    cli.add_option("--frame-times", options.frameTimes,
                   "With --script: write one line a frame to this file, the frame's number, its "
                   "wall time in milliseconds and the script line it ran in");
    cli.add_option("--data-dir", options.dataDir,
                   "Keep saved progress, settings and the log in this directory "
                   "(default: $XDG_DATA_HOME/knotfall, else ~/.local/share/knotfall)");
    cli.add_flag("--fresh-data", options.freshData,
                 "Start without saved state: remove the saved progress and log kept in the data "
                 "directory first");
    cli.add_option("--assets", options.assetsDir, "The assets folder (default: ./assets)");
    std::vector<std::string> level;
    cli.add_option("--level", level,
                   "Open this level instead of the menu: a mode (Normal, Boss, Challenge) and a "
                   "0-based level index, e.g. --level Normal 9")
        ->expected(2);
    std::string start;
    cli.add_option("--start", start,
                   "Where the run starts: splash (the splash and loading stages, the default "
                   "without --level or --script), menu (the menu scene at once) or ads-test "
                   "(the developer's ad test screen, then the loading stage)")
        ->check(CLI::IsMember({"splash", "menu", "ads-test"}));
    AddWindowOptions(cli, options.window);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 prints the message and gives each kind of error its own code (104 for a number
        // out of range); callers rely on one: 0 after --help, 2 for any bad option.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // IsMember has limited the word to three choices, so the last branch can only mean ads-test.
    // Without --start the field stays unset and StartsAt() decides: `--level Normal 9` alone gives
    // Menu.
    if (!start.empty())
        options.start = start == "splash"  ? Options::Start::Splash
                        : start == "menu" ? Options::Start::Menu
                                          : Options::Start::AdsTest;
    // expected(2) means a level that was given has both words, so level[1] exists here. A negative
    // index is refused, but no upper limit is applied.
    if (!level.empty()) {
        const auto mode = GameModeFromName(level[0]);
        const auto index = engine::ParseArgument<int>(level[1]);
        if (!mode || !index || *index < 0) {
            std::fprintf(stderr,
                         "--level: expected a mode (Normal, Boss or Challenge) and a level "
                         "index of 0 or more, not '%s %s'\n",
                         level[0].c_str(), level[1].c_str());
            return 2;
        }
        options.level = std::pair{*mode, *index};
    }
    return std::nullopt;
}
