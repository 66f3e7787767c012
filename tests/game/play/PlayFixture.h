#pragma once
// The game as the program runs it, headless: the menu scene with the play scene on top and a
// stored level in play, driven by a finger that carries pins as a player's would.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/Resources.h"
#include "engine/input/FingerSelection.h"
#include "engine/input/RawInput.h"
#include "engine/input/SimulatedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameScenes.h"
#include "game/core/KnotfallController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/pin/Slot.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "monetization/startup/MonetizationServices.h"
#include "support/EngineFixture.h"

namespace play_testing {

// One move of a level's stored solution: "Orange B -> B2".
struct Move {
    std::string pin;
    std::string slot;
};

// The stored solution of the level template `levels/<mode>/Level <n>.json`.
inline std::vector<Move> StoredSolution(const std::string& levelFile) {
    std::ifstream in(std::string(KNOTFALL_ASSETS_DIR) + "/" + levelFile);
    const nlohmann::json level = nlohmann::json::parse(in);
    std::vector<Move> moves;
    for (const auto& step : level.at("solution")) {
        const std::string text = step.get<std::string>();
        const size_t arrow = text.find(" -> ");
        moves.push_back({text.substr(0, arrow), text.substr(arrow + 4)});
    }
    return moves;
}

// A shipped level: its mode and index as the play scene takes them, and its template.
struct LevelFile {
    GameMode mode;
    int index;
    std::string file;  // under the assets folder
};

// A level test's name in the listing ends with its file.
inline void PrintTo(const LevelFile& level, std::ostream* out) { *out << level.file; }

// Every shipped level, mode by mode, in order.
inline std::vector<LevelFile> EveryLevel() {
    std::vector<LevelFile> levels;
    for (const GameMode mode : {GameMode::Normal, GameMode::Boss, GameMode::Challenge}) {
        const std::string folder = "levels/" + std::string(GameModeName(mode));
        for (int n = 1; std::filesystem::exists(std::string(KNOTFALL_ASSETS_DIR) + "/" + folder +
                                                "/Level " + std::to_string(n) + ".json");
             ++n) {
            levels.push_back({mode, n - 1, folder + "/Level " + std::to_string(n) + ".json"});
        }
    }
    return levels;
}

// The levels a test that plays whole levels runs on: every one in the optimised build; under the
// sanitizers, which run such a test some forty times slower, each mode's first and last level and
// every fourth between. The code they run is the same on every level, and it is what the
// sanitizers are there for; the optimised build's run checks each level's play.
inline std::vector<LevelFile> LevelsToPlay() {
    std::vector<LevelFile> levels = EveryLevel();
#ifdef KNOTFALL_SANITIZED
    std::erase_if(levels, [&levels](const LevelFile& level) {
        const bool last = std::none_of(levels.begin(), levels.end(), [&](const LevelFile& other) {
            return other.mode == level.mode && other.index > level.index;
        });
        return level.index % 4 != 0 && !last;
    });
#endif
    return levels;
}

// A per-level test's name: its mode and number ("Boss2").
inline std::string LevelTestName(const ::testing::TestParamInfo<LevelFile>& param) {
    return std::string(GameModeName(param.param.mode)) + std::to_string(param.param.index + 1);
}

class PlayFixture : public testing_support::EngineFixture {
protected:
    // Called once per frame while a pin is carried or a move settles, after the frame has run.
    using FrameCheck = std::function<void()>;

    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        PutOffersOff();
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        engine.System<engine::RawInput>();
        engine.System<engine::TouchInput>().AddSource(fingers);
        engine.System<engine::FingerSelection>();
        engine.System<engine::TweenManager>();
        InstallMonetizationServices(engine, {});
        RegisterGameScenes(engine.scenes());
        OpenMenuScene(engine);
    }
    void TearDown() override {
        engine::TouchInput::Instance().RemoveSource(fingers);
        KnotfallController::CurrentMode = GameMode::Normal;
        engine::Preferences::SetCurrent(nullptr);
    }

    // The offers that open over a level (boss, challenge, rope and pin skins) are put off to
    // level 100: a card over the board takes the finger, and these tests play the board.
    static void PutOffersOff() {
        using VeskKit::Configurations::Constants;
        for (const std::string_view key :
             {Constants::LAST_BOSS_OFFER_SHOW_LEVEL, Constants::CHALLENGE_OFFER_SHOW_LEVEL,
              Constants::LAST_ROPE_OFFER_SHOW_LEVEL, Constants::LAST_PIN_OFFER_SHOW_LEVEL})
            VeskKit::Database::DatabaseManager::SetInt(key, 100);
    }

    // Opens the level and waits until its pins can be picked up.
    void Play(GameMode mode, int index) {
        PlayLevel(mode, index, engine.scenes());
        RunSeconds(1.0);
    }

    static PinMovementController& PinNamed(const std::string& name) {
        PinMovementController* pin = engine::FindActiveNamed<PinMovementController>(name);
        EXPECT_NE(pin, nullptr) << name;
        return *pin;
    }
    static Slot& SlotNamed(const std::string& name) {
        Slot* slot = engine::FindActiveNamed<Slot>(name);
        EXPECT_NE(slot, nullptr) << name;
        return *slot;
    }

    // A finger goes down on the pin, moves to over the slot at a steady speed over `seconds`,
    // rests there a few frames and lifts; `check` runs after every frame of it.
    void Drag(const std::string& pinName, const std::string& slotName, double seconds,
              const FrameCheck& check = {}) {
        PinMovementController& pin = PinNamed(pinName);
        Slot& slot = SlotNamed(slotName);
        const engine::Camera& camera = *engine::Camera::main();
        const glm::vec2 from(camera.WorldToScreenPoint(pin.transform().Position()));
        const glm::vec2 to(camera.WorldToScreenPoint(slot.transform().Position()));
        const int steps = std::max(1, static_cast<int>(seconds * 60.0 + 0.5));
        constexpr int kSettleFrames = 5;
        for (int i = 0; i <= steps + kSettleFrames; ++i) {
            const float t = std::min(1.0f, static_cast<float>(i) / static_cast<float>(steps));
            fingers.Press(0, glm::mix(from, to, t));
            RunFrames(1);
            if (check)
                check();
        }
        fingers.Release(0);
        RunFrames(1);
        if (check)
            check();
    }

    // Runs `seconds` of frames, calling `check` after each.
    void Watch(double seconds, const FrameCheck& check) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            RunFrames(1);
            check();
        }
    }

    engine::Preferences prefs;  // in memory
    engine::SimulatedFingers fingers;
};

}  // namespace play_testing
