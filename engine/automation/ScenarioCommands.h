#pragma once
// The commands of the scenario language. Each feature registers the commands it owns (from a
// static registration in its own file); the driver looks them up by name. A command returns an
// error text, or nothing when it succeeded.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a command may ask of the driver.
class ScenarioContext {
public:
    virtual ~ScenarioContext() = default;
    virtual void RunFrames(int frames) = 0;
    virtual void RunSeconds(double seconds) = 0;
    // Writes one line to the script's output (standard output).
    virtual void Print(const std::string& line) = 0;
};

struct ScenarioCommand {
    std::string name;
    std::string usage;  // e.g. "wait SECONDS", for errors and the README
    std::function<std::optional<std::string>(ScenarioContext&, const std::vector<std::string>&)>
        run;  // arguments without the command word
};

class ScenarioCommands {
public:
    static void Register(ScenarioCommand command);
    static const ScenarioCommand* Find(std::string_view name);
    static std::vector<const ScenarioCommand*> All();
};

struct ScenarioCommandRegistration {
    explicit ScenarioCommandRegistration(ScenarioCommand command) {
        ScenarioCommands::Register(std::move(command));
    }
};

}  // namespace engine
