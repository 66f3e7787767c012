/*
 * Runs the clock and net scenario commands by name and checks their effect on the wall clock, the
 * network state and the state dump. Both commands change static state, which the test resets at
 * its end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/platform/Network.h"
#include "engine/platform/WallClock.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Satisfies the command interface with calls that do nothing, as these commands need no frames or
// output.
class NoContext : public ScenarioContext {
public:
    void RunFrames(int) override {}
    void RunSeconds(double) override {}
    void Print(const std::string&) override {}
};

// An empty result means success, a string is the error. An unknown name also yields a string, so
// it can't pass for success.
std::optional<std::string> RunCommand(std::string_view name, std::vector<std::string> args) {
    NoContext context;
    const ScenarioCommand* command = ScenarioCommands::Find(name);
    if (!command)
        return "no command";
    return command->run(context, args);
}

// The state dump needs an engine for its core section.
class PlatformScenarioTest : public testing_support::EngineFixture {};

TEST_F(PlatformScenarioTest, ClockAndNetworkCommands) {
    EXPECT_EQ(RunCommand("clock", {"+3600"}), std::nullopt);
    EXPECT_EQ(RunCommand("clock", {"-0.5"}), std::nullopt);
    // Offsets add up: 3600 - 0.5 = 3599.5.
    EXPECT_DOUBLE_EQ(WallClock::OffsetSeconds(), 3599.5);
    // The last entry is a well-formed number too large for a double.
    for (const char* bad : {"soon", "", "+", "1e999"})
        EXPECT_TRUE(RunCommand("clock", {bad})) << bad;
    EXPECT_TRUE(RunCommand("clock", {}));

    EXPECT_EQ(RunCommand("net", {"offline"}), std::nullopt);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    nlohmann::json state = StateDump::Capture();
    EXPECT_EQ(state["online"], false);
    EXPECT_EQ(state["clockOffset"], 3599.5);
    EXPECT_EQ(RunCommand("net", {"online"}), std::nullopt);
    EXPECT_EQ(StateDump::Capture()["online"], true);
    EXPECT_TRUE(RunCommand("net", {"maybe"}));

    Network::SetOverride(std::nullopt);
    WallClock::SetOffsetSeconds(0);
}

}  // namespace
}  // namespace engine
