/*
 * Keeps the scenario commands in one map, filled through Register and read through Find and All.
 * The map is built on first use, so static registrations in other files can run in any order.
 */
#include "engine/automation/ScenarioCommands.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ScenarioCommand, std::less<>>& registry() {
    static std::map<std::string, ScenarioCommand, std::less<>> commands;
    return commands;
}

}  // namespace

void ScenarioCommands::Register(ScenarioCommand command) {
    std::string name = command.name;
    // A later command with the same name replaces the earlier one.
    registry().insert_or_assign(std::move(name), std::move(command));
}

const ScenarioCommand* ScenarioCommands::Find(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<const ScenarioCommand*> ScenarioCommands::All() {
    std::vector<const ScenarioCommand*> all;
    for (const auto& [name, command] : registry()) all.push_back(&command);
    return all;
}

}  // namespace engine
