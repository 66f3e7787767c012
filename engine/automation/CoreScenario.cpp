// The scenario commands and state that belong to the engine core: frames, waits, the dump and
// expectations, and the frame, time, scene and preparation keys of the state.

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Preparation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The expected value as written: JSON when it parses as JSON (numbers, true, false, null,
// "quoted", [..]), otherwise the bare word as a text.
json ParseExpected(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    return parsed.is_discarded() ? json(text) : parsed;
}

bool Matches(const json& actual, const json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double e = expected.get<double>();
        return std::abs(a - e) <= 1e-6 * std::max(1.0, std::abs(e));
    }
    return actual == expected;
}

// The longest wait a script may ask for (about 115 days): its frames at 60 a second stay far
// inside the frame counter's range.
constexpr double kMaxWaitSeconds = 1e7;

const ScenarioCommandRegistration frames(
    {"frames", "frames N",
     [](ScenarioContext& context,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         // The frame counter is an int: a run never takes it past its largest value.
         const double left =
             double(std::numeric_limits<int>::max() - Engine::Current().time().frameCount);
         const auto n =
             args.size() == 1 ? ParseArgumentInRange<double>(args[0], 0.0, left) : std::nullopt;
         if (!n || *n != std::floor(*n)) {
             return "expected a whole number of frames from 0 to " +
                    std::to_string(static_cast<int64_t>(left));
         }
         context.RunFrames(static_cast<int>(*n));
         return std::nullopt;
     }});

const ScenarioCommandRegistration wait(
    {"wait", "wait SECONDS",
     [](ScenarioContext& context,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         const auto s = args.size() == 1
                            ? ParseArgumentInRange<double>(args[0], 0.0, kMaxWaitSeconds)
                            : std::nullopt;
         if (!s)
             return "expected a number of seconds from 0 to " +
                    std::to_string(static_cast<int64_t>(kMaxWaitSeconds));
         context.RunSeconds(*s);
         return std::nullopt;
     }});

const ScenarioCommandRegistration dump(
    {"dump", "dump [PATH...]",
     [](ScenarioContext& context,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         const json state = StateDump::Capture();
         if (args.empty()) {
             context.Print(state.dump());
             return std::nullopt;
         }
         // Only the values asked for, by their paths: a harness dumping every frame reads a
         // few hundred bytes a line instead of the whole state.
         json chosen = json::object();
         for (const std::string& path : args) {
             const json* value = FindAtPath(state, path);
             chosen[path] = value ? *value : json();
         }
         context.Print(chosen.dump());
         return std::nullopt;
     }});

const ScenarioCommandRegistration expect(
    {"expect", "expect PATH VALUE",
     [](ScenarioContext&, const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 2)
             return "expected a path and a value";
         const json state = StateDump::Capture();
         const json* actual = FindAtPath(state, args[0]);
         if (!actual)
             return "no value at " + args[0];
         const json expected = ParseExpected(args[1]);
         // A text in the state is also matched by the word as written: a caption "250" is
         // expected as 250, which would otherwise read as a number.
         const bool sameText =
             actual->is_string() && actual->get_ref<const std::string&>() == args[1];
         if (!sameText && !Matches(*actual, expected)) {
             return args[0] + " is " + actual->dump() + ", expected " + expected.dump();
         }
         return std::nullopt;
     }});

// A button hidden, a view closed: what a player cannot see is not in the state at all.
const ScenarioCommandRegistration absent(
    {"absent", "absent PATH",
     [](ScenarioContext&, const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 1)
             return "expected a path";
         const json state = StateDump::Capture();
         if (const json* actual = FindAtPath(state, args[0]))
             return args[0] + " is " + actual->dump() + ", expected no value";
         return std::nullopt;
     }});

// The processor time the process has used and its resident memory, as a long session reads them
// at the line it is at (read from outside, a pipe's buffering would blur which line that is).
json ProcessUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    long residentPages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &residentPages) != 2)
            residentPages = 0;
        std::fclose(statm);
    }
    return {{"cpuSeconds", seconds(usage.ru_utime) + seconds(usage.ru_stime)},
            {"residentKb", residentPages * (sysconf(_SC_PAGESIZE) / 1024)}};
}

const bool coreState = [] {
    StateDump::AddSection("core", [](json& state) {
        Engine& engine = Engine::Current();
        state["frame"] = engine.time().frameCount;
        state["time"] = engine.time().unscaledTime;
        json scenes = json::array();
        SceneManager& manager = engine.scenes();
        for (size_t i = 0; i < manager.sceneCount(); ++i)
            scenes.push_back(manager.GetSceneAt(i).name());
        state["scenes"] = scenes;
        Scene* active = manager.GetActiveScene();
        state["activeScene"] = active ? json(active->name()) : json();
        state["process"] = ProcessUsage();
        const Preparation* preparation = engine.FindSystem<Preparation>();
        state["preparation"] = {{"done", preparation ? preparation->done() : 0},
                                {"pending", preparation ? preparation->pending() : 0}};
    });
    return true;
}();

}  // namespace
}  // namespace engine
