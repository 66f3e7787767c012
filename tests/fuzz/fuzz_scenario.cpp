// The scenario language: any text splits into lines and words or is refused naming the line, and
// every word goes through the number readers the commands use.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/scenario/ScenarioScript.h"
#include "engine/automation/ScenarioArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    const std::optional<ScenarioScript> script = ParseScenario(in, "fuzz.kfs", error);
    if (!script) {
        if (error.find("fuzz.kfs:") != 0)
            __builtin_trap();  // a refusal always names the line
        return 0;
    }
    for (const ScenarioLine& line : script->lines) {
        if (line.words.empty() || line.number < 1)
            __builtin_trap();
        for (const std::string& word : line.words) {
            engine::ParseArgument<int>(word);
            engine::ParseArgument<float>(word);
            if (const auto d = engine::ParseArgumentInRange<double>(word, 0.0, 1e7)) {
                if (!(*d >= 0.0 && *d <= 1e7))
                    __builtin_trap();
            }
        }
    }
    return 0;
}
