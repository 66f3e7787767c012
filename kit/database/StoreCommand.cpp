// The scenario command `store int KEY VALUE`: writes a whole number into the scrambled store, as
// the game would, so that a script can start from a given level or reward
// ("store int Normal_CurrentLevel 15", "store int Level_Complete_Reward 50").

#include <charconv>

#include "engine/automation/ScenarioCommands.h"
#include "kit/database/DatabaseManager.h"

namespace {

const engine::ScenarioCommandRegistration store(
    {"store", "store int KEY VALUE",
     [](engine::ScenarioContext&,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 3 || args[0] != "int")
             return "expected: store int KEY VALUE";
         const std::string& text = args[2];
         int value = 0;
         const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
         if (ec != std::errc{} || end != text.data() + text.size())
             return "'" + text + "' is not a whole number";
         VeskKit::Database::DatabaseManager::SetInt(args[1], value);
         return std::nullopt;
     }});

}  // namespace
