#pragma once
// Runs a scenario script against a headless engine: each line's command in turn; the first failed
// command or expectation stops the run with a message naming the line.

#include <iosfwd>
#include <string>

#include "app/scenario/ScenarioScript.h"

namespace engine {
class Engine;
class VirtualClock;
}  // namespace engine

// How the script's frames meet the wall clock: as fast as they run (headless), or never ahead of
// it (a window whose sound is heard, or recorded, as it plays).
enum class ScenarioPace { Free, RealTime };

// Returns the process exit code: 0 when every line succeeded, 1 otherwise. With `frameTimes`,
// every frame writes a line to it: the frame's number, its wall time in milliseconds and the
// script line it ran in (where a load or a screen change hitches, in the window too).
int RunScenario(const ScenarioScript& script, engine::Engine& engine, engine::VirtualClock& clock,
                double frameSeconds, ScenarioPace pace = ScenarioPace::Free,
                std::ostream* frameTimes = nullptr);

// Reads and runs the script at `path` ("-": standard input). 2 when it cannot be read or parsed,
// or when `frameTimesPath` (not empty) cannot be written.
int RunScenarioFile(const std::string& path, engine::Engine& engine, engine::VirtualClock& clock,
                    double frameSeconds, ScenarioPace pace = ScenarioPace::Free,
                    const std::string& frameTimesPath = "");
