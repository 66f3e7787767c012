#pragma once
// The JSON state a scenario prints with `dump` and checks with `expect`. Each feature adds the
// keys it owns as a section (from a static registration in its own file); the engine's own
// section gives frame, time and the scenes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class StateDump {
public:
    using Section = std::function<void(nlohmann::json& state)>;

    static void AddSection(std::string name, Section section);
    // The whole state, every section applied in the order they were added.
    static nlohmann::json Capture();
};

// The value at a dotted path ("ropes.0.state"; a negative index counts from the end:
// "views.-1"), or null when the path leads nowhere.
const nlohmann::json* FindAtPath(const nlohmann::json& state, std::string_view path);

}  // namespace engine
