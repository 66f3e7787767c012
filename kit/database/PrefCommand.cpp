// The scenario command `pref KEY TYPE VALUE`: writes a value into the store as the game would
// (scrambled), or unscrambled with the plain- types, so that a script can start from a given
// level, reward or timer ("pref Normal_CurrentLevel int 15", "pref LastFreeLivesTime time -3600").

#include <optional>
#include <string>
#include <vector>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "kit/database/DatabaseManager.h"

namespace {

using Args = std::vector<std::string>;
using Result = std::optional<std::string>;
using engine::ScenarioContext;
using VeskKit::Database::DatabaseManager;

// Constructing this object at start-up registers the command. The handler's result is an error
// text, or nullopt once the value is written; each branch checks its input before it writes, so a
// refused command leaves the store as it was.
const engine::ScenarioCommandRegistration pref(
    {"pref", "pref KEY TYPE VALUE", [](ScenarioContext&, const Args& args) -> Result {
         if (args.size() != 3)
             return "expected a key, a type and a value";
         const std::string& k = args[0];
         const std::string& type = args[1];
         const std::string& v = args[2];
         if (type == "int" || type == "plain-int") {
             const auto n = engine::ParseArgument<int32_t>(v);
             if (!n)
                 return "expected a whole number";
             // Both types share the parse and differ in where the number goes. A key the game
             // reads straight from Preferences, such as RepeatLevels, needs plain-int, because
             // SetInt would store it under a scrambled key.
             if (type == "int") {
                 DatabaseManager::SetInt(k, *n);
             } else {
                 engine::Preferences::Current().SetInt(k, *n);
             }
         } else if (type == "bool") {
             // Without this check the comparison below would turn a typo such as "True" or "1"
             // into a stored false.
             if (v != "true" && v != "false")
                 return "expected true or false";
             DatabaseManager::SetBool(k, v == "true");
         } else if (type == "float" || type == "double") {
             const auto d = engine::ParseArgument<double>(v);
             if (!d)
                 return "expected a number";
             if (type == "float") {
                 // Rounds to the nearest float first, so 16777217 is stored as 16777216; the
                 // double type keeps it exact.
                 DatabaseManager::SetFloat(k, static_cast<float>(*d));
             } else {
                 DatabaseManager::SetDouble(k, *d);
             }
         } else if (type == "string") {
             DatabaseManager::SetString(k, v);
         } else if (type == "plain-string") {
             engine::Preferences::Current().SetString(k, v);
         } else if (type == "time") {
             const auto seconds = engine::ParseArgument<double>(v);
             if (!seconds)
                 return "expected the time as seconds from now (e.g. -3600)";
             // The offset counts from the moment the command runs: -3600 gives one hour ago, 60
             // one minute ahead.
             const auto time = engine::WallClock::Now().TryAddSeconds(*seconds);
             if (!time)
                 return "that time falls outside the years 1 to 9999";
             DatabaseManager::SetTime(k, *time);
         } else {
             // Reached only when no type name matched, so nothing has been written.
             return "unknown type '" + type +
                    "' (int, bool, float, double, string, time, plain-int, plain-string)";
         }
         return std::nullopt;
     }});

}  // namespace
