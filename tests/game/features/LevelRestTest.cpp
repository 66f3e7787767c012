// Every shipped level comes to rest: opened headless and left alone, every rope of the level sleeps
// within 3 s of the level's start, and again within 3 s of each move of the level's stored
// solution. The game runs as the program wires it (its services, scenes, fixed step and the
// solver settings the levels carry), one frame of the headless loop at a time; the moves are the
// scenario driver's own `drag`, as a player's finger makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Preferences.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "game/core/GameMode.h"
#include "game/core/GameScenes.h"
#include "game/core/KnotfallController.h"

namespace {

// The budget of DESIGN.md section 9: every rope asleep within this long.
constexpr double kRestWithin = 3.0;
// The headless loop's frame (the program's, app/Session.cpp): one fixed step of the engine's
// fixed rate per frame.
constexpr double kFrame = 1.0 / 60.0;

class Game : public engine::ScenarioContext {
public:
    Game() {
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        engine::Preferences::SetCurrent(&prefs_);
        InstallGameServices(engine_);
        OpenMenuScene(engine_);
        RunFrames(1);
    }
    ~Game() override {
        KnotfallController::CurrentMode = GameMode::Normal;
        engine::Preferences::SetCurrent(nullptr);
    }

    void RunFrames(int frames) override {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(kFrame);
            engine_.Tick();
        }
    }
    void RunSeconds(double seconds) override { RunFrames(int(seconds / kFrame + 0.5)); }
    void Print(const std::string&) override {}

    std::string Command(const std::vector<std::string>& words) {
        const engine::ScenarioCommand* command = engine::ScenarioCommands::Find(words.at(0));
        if (!command)
            return "no command " + words[0];
        const auto error = command->run(*this, {words.begin() + 1, words.end()});
        return error.value_or("");
    }

    KnotfallController* Controller() {
        KnotfallController* found = nullptr;
        engine_.scenes().ForEachRoot([&](engine::GameObject& root) {
            for (KnotfallController* c : root.GetComponentsInChildren<KnotfallController>())
                found = c;
        });
        return found;
    }
    std::vector<engine::RopeActor*> Ropes() {
        std::vector<engine::RopeActor*> ropes;
        engine_.scenes().ForEachRoot([&](engine::GameObject& root) {
            for (engine::RopeActor* actor : root.GetComponentsInChildren<engine::RopeActor>()) {
                if (actor->HasRope())
                    ropes.push_back(actor);
            }
        });
        return ropes;
    }
    bool AllAsleep() {
        const std::vector<engine::RopeActor*> ropes = Ropes();
        return std::all_of(ropes.begin(), ropes.end(), [](engine::RopeActor* actor) {
            return actor->solver()->solver().IsAsleep(actor->id());
        });
    }
    // Runs frames until every rope sleeps, for at most `limit` seconds; the seconds it took
    // (more than the limit when they did not all sleep).
    double SecondsToRest(double limit) {
        int frames = 0;
        const int most = int(limit / kFrame + 0.5);
        while (!AllAsleep()) {
            if (frames > most)
                return limit + kFrame;
            RunFrames(1);
            ++frames;
        }
        return frames * kFrame;
    }
    // What the ropes still awake are doing: name, fastest particle.
    std::string Awake() {
        std::ostringstream out;
        for (engine::RopeActor* actor : Ropes()) {
            const engine::rope::Solver& solver = actor->solver()->solver();
            if (solver.IsAsleep(actor->id()))
                continue;
            float fastest = 0.0f;
            for (int p : solver.SolverIndices(actor->id()))
                fastest = std::max(fastest, glm::length(solver.Velocity(p)));
            out << " " << actor->gameObject().name() << " (" << fastest << " units/s)";
        }
        return out.str();
    }

private:
    engine::Preferences prefs_;  // in memory
    engine::VirtualClock clock_;
    engine::Engine engine_{clock_};
};

struct Level {
    GameMode mode;
    int index;
    std::string asset;
};

// The shipped levels, in the order the play scene lists them per mode.
std::vector<Level> ShippedLevels() {
    std::vector<Level> levels;
    Game game;
    EXPECT_EQ(game.Command({"level", "Normal", "0"}), "");
    game.RunFrames(2);
    KnotfallController* controller = game.Controller();
    if (!controller)
        return levels;
    for (GameMode mode : {GameMode::Normal, GameMode::Boss, GameMode::Challenge}) {
        const auto& list = controller->modesData.at(size_t(mode)).levels;
        for (size_t i = 0; i < list.size(); ++i) levels.push_back({mode, int(i), list[i]});
    }
    return levels;
}

// The level's stored solution as drags: "Red A -> B5" is {"Red A", "B5"}.
std::vector<std::pair<std::string, std::string>> Solution(const std::string& asset) {
    std::ifstream in(std::string(KNOTFALL_ASSETS_DIR) + "/" + asset + ".json");
    const nlohmann::json level = nlohmann::json::parse(in);
    std::vector<std::pair<std::string, std::string>> moves;
    for (const auto& move : level.at("solution")) {
        const std::string text = move.get<std::string>();
        const size_t arrow = text.find(" -> ");
        moves.push_back({text.substr(0, arrow), text.substr(arrow + 4)});
    }
    return moves;
}

TEST(LevelRest, EveryShippedLevelComesToRestWithin3sOfItsStartAndOfEveryMove) {
    const std::vector<Level> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 22u) << "18 normal, 2 boss and 2 challenge levels";
    for (const Level& level : levels) {
        const std::string name =
            std::string(GameModeName(level.mode)) + " " + std::to_string(level.index + 1);
        Game game;
        ASSERT_EQ(game.Command({"level", std::string(GameModeName(level.mode)), std::to_string(level.index)}),
                  "");
        // The level is made once the play scene has loaded it: its ropes exist from then on.
        for (int frame = 0; frame < 600 && game.Ropes().empty(); ++frame) game.RunFrames(1);
        ASSERT_FALSE(game.Ropes().empty()) << name;
        const double atStart = game.SecondsToRest(kRestWithin);
        EXPECT_LE(atStart, kRestWithin) << name << ", after its start; awake:" << game.Awake();
        printf("%-12s start %.2f s", name.c_str(), atStart);
        for (const auto& [pin, slot] : Solution(level.asset)) {
            if (game.Ropes().empty())
                break;
            ASSERT_EQ(game.Command({"drag", pin, slot}), "") << name;
            const double afterMove = game.SecondsToRest(kRestWithin);
            EXPECT_LE(afterMove, kRestWithin)
                << name << ", after " << pin << " -> " << slot << "; awake:" << game.Awake();
            printf("  %s->%s %.2f", pin.c_str(), slot.c_str(), afterMove);
        }
        printf("\n");
    }
}

}  // namespace

