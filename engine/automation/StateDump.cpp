/*
 * Builds the scenario state and looks values up in it. AddSection collects callbacks, Capture runs
 * them in turn on one shared JSON object, so a later section can overwrite a key set by an earlier
 * one, and FindAtPath walks the result by dotted path.
 */
#include "engine/automation/StateDump.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::vector<std::pair<std::string, StateDump::Section>>& sections() {
    static std::vector<std::pair<std::string, StateDump::Section>> registered;
    return registered;
}

}  // namespace

void StateDump::AddSection(std::string name, Section section) {
    sections().emplace_back(std::move(name), std::move(section));
}

nlohmann::json StateDump::Capture() {
    nlohmann::json state = nlohmann::json::object();
    for (auto& [name, section] : sections()) section(state);
    return state;
}

// The result points into state, so it is valid only while state lives unchanged. An empty path
// returns state itself.
const nlohmann::json* FindAtPath(const nlohmann::json& state, std::string_view path) {
    const nlohmann::json* current = &state;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        const std::string_view key = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        if (current->is_object()) {
            auto it = current->find(key);
            if (it == current->end())
                return nullptr;
            current = &*it;
        } else if (current->is_array()) {
            long index = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            if (ec != std::errc{} || end != key.data() + key.size())
                return nullptr;
            const long size = static_cast<long>(current->size());
            // In an array of 3, -1 becomes 2, while -4 becomes -1 and is refused below.
            if (index < 0)
                index += size;
            if (index < 0 || index >= size)
                return nullptr;
            current = &(*current)[static_cast<size_t>(index)];
        } else {
            // A plain value has nothing beneath it, so a path that goes on from here leads
            // nowhere.
            return nullptr;
        }
    }
    return current;
}

}  // namespace engine
