/*
 * Runs a parsed scenario script line by line against an engine on a virtual clock. RunScenarioFile
 * reads and parses the script, opens the optional timing file and hands both to RunScenario, which
 * looks up each line's command and runs it with a shared context. Commands move the game forward
 * through that context, whose waits all come down to RunFrames: advance the clock, tick the
 * engine, record the timing, perhaps sleep. A line fails if its command returns an error or if a
 * template was found missing while it ran, and the first failure ends the script.
 */
#include "app/scenario/ScenarioRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/automation/ScenarioCommands.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace {

class HeadlessContext final : public engine::ScenarioContext {
public:
    // Both start times are taken here, so RealTime pacing is measured from the start of the
    // script. A context made anew for each line would forget any lag built up before it.
    HeadlessContext(engine::Engine& engine, engine::VirtualClock& clock, double frameSeconds,
                    ScenarioPace pace, std::ostream* frameTimes)
        : engine_(engine),
          clock_(clock),
          frameSeconds_(frameSeconds),
          pace_(pace),
          frameTimes_(frameTimes),
          clockStart_(clock.Now()),
          wallStart_(std::chrono::steady_clock::now()) {}

    void RunFrames(int frames) override {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the tick, so the frame being run already sees its new time.
            clock_.Advance(frameSeconds_);
            const auto start = std::chrono::steady_clock::now();
            engine_.Tick();
            if (frameTimes_)
                *frameTimes_ << engine_.time().frameCount << ' '
                             << std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count()
                             << ' ' << line << '\n';
            // The game still runs on the virtual clock, frame for frame as headless; it only
            // waits for the wall clock, so that its sounds come out when the script says.
            if (pace_ == ScenarioPace::RealTime)
                std::this_thread::sleep_until(
                    wallStart_ + std::chrono::duration<double>(clock_.Now() - clockStart_));
        }
    }
    // Whole frames: a wait ends on the first frame at or after the time asked for.
    void RunSeconds(double seconds) override {
        // The small allowance absorbs rounding in the summed frame times. At 1/60 s a frame,
        // waiting 1 s should take 60 frames, but a sum landing a hair under 1.0 would otherwise
        // cost a 61st. A wait of 0.11 s takes 7 frames, and zero or less takes none.
        const double end = clock_.Now() + seconds - 1e-9;
        while (clock_.Now() < end) RunFrames(1);
    }
    void Print(const std::string& text) override {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        // Flushed at once so that a reader on a pipe sees the text while the script is still
        // running.
        std::fflush(stdout);
    }

    int line = 0;  // the script line running, for the frame times

private:
    engine::Engine& engine_;
    engine::VirtualClock& clock_;
    double frameSeconds_;
    ScenarioPace pace_;
    std::ostream* frameTimes_;
    double clockStart_;
    std::chrono::steady_clock::time_point wallStart_;
};

// A scene, view or other template that went missing while the line ran: what the line meant to
// show is not there. (The record keeps the latest 50; the oldest of this line's is named.)
std::optional<std::string> MissingTemplate(size_t missingBefore) {
    const std::vector<std::string> missing = engine::Resources::MissingTemplates();
    // The count keeps growing while the list is capped, so the difference is limited to what the
    // list still holds. With 50 entries, of which 3 are new, the entry named is missing[47]; with
    // 60 new ones it is missing[0].
    const size_t added =
        std::min(engine::Resources::MissingTemplateCount() - missingBefore, missing.size());
    if (added == 0)
        return std::nullopt;
    return "missing resource " +
           engine::Resources::PathOf(missing[missing.size() - added]).string();
}

}  // namespace

int RunScenario(const ScenarioScript& script, engine::Engine& engine, engine::VirtualClock& clock,
                double frameSeconds, ScenarioPace pace, std::ostream* frameTimes) {
    HeadlessContext context(engine, clock, frameSeconds, pace, frameTimes);
    for (const ScenarioLine& line : script.lines) {
        context.line = line.number;
        const std::string where = script.name + ":" + std::to_string(line.number) + ": ";
        // words[0] relies on ParseScenario dropping lines without words; a script assembled in
        // code must keep to that too.
        const engine::ScenarioCommand* command = engine::ScenarioCommands::Find(line.words[0]);
        if (!command) {
            std::fprintf(stderr, "%sunknown command '%s'\n", where.c_str(), line.words[0].c_str());
            return 1;
        }
        const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
        // Taken before the command runs, so that templates missed by earlier lines or during
        // start-up are not blamed on this one.
        const size_t missingBefore = engine::Resources::MissingTemplateCount();
        std::optional<std::string> error = command->run(context, args);
        if (!error)
            error = MissingTemplate(missingBefore);
        if (error) {
            std::fprintf(stderr, "%s%s: %s\n", where.c_str(), line.text.c_str(), error->c_str());
            return 1;
        }
    }
    return 0;
}

int RunScenarioFile(const std::string& path, engine::Engine& engine, engine::VirtualClock& clock,
                    double frameSeconds, ScenarioPace pace, const std::string& frameTimesPath) {
    std::string error;
    std::optional<ScenarioScript> script;
    if (path == "-") {
        script = ParseScenario(std::cin, "<stdin>", error);
    } else {
        std::ifstream in(path);
        if (!in) {
            std::fprintf(stderr, "cannot read scenario script %s\n", path.c_str());
            return 2;
        }
        script = ParseScenario(in, path, error);
    }
    if (!script) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // Opened only after the script has parsed, so a bad script does not truncate an earlier timing
    // file. The stream lives until RunScenario returns, which the pointer passed below depends on.
    std::ofstream frameTimes;
    if (!frameTimesPath.empty()) {
        frameTimes.open(frameTimesPath);
        if (!frameTimes) {
            std::fprintf(stderr, "cannot write frame times to %s\n", frameTimesPath.c_str());
            return 2;
        }
    }
    return RunScenario(*script, engine, clock, frameSeconds, pace,
                       frameTimesPath.empty() ? nullptr : &frameTimes);
}
