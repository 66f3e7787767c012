#pragma once
// Runs play in the play scene, one level after another: picks the level from the stored mode and
// index, instantiates it, points the camera, counts moves and untangled ropes, decides win and
// loss, grants the reward, advances the level index and answers the screens' continue, retry,
// quit and unload requests. It meets the rest of the game only through events and the store,
// plus the ads, analytics, currency and mode services.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMode.h"

namespace engine {
class Camera;
class TouchInput;
}  // namespace engine

class LevelHandler;

// One mode's levels, in play order, by template name.
struct ModeSetting {
    std::vector<std::string> levels;
};

// A camera placement and the slot set it looks at.
struct CamSlotData {
    glm::vec3 camDist{0.0f};  // world position of the main camera
    float camFov = 60.0f;     // vertical field of view, degrees
    engine::Handle<engine::GameObject> slots;
};

class KnotfallController final : public engine::Component {
public:
    int levelNo = 0;
    engine::Handle<engine::GameObject> levelObj;
    int currentAmount = 0;
    int targetAmount = 0;
    int modeId = 0;
    GameMode mode = GameMode::Normal;
    std::vector<ModeSetting> modesData;
    std::vector<CamSlotData> camSlotData;
    // The mode of the loaded level, for every part of the game.
    static GameMode CurrentMode;
    engine::Handle<engine::Camera> camMain;
    int movesCounter = 0;
    int moveUsed = 0;
    engine::Tween tweenLevelReload;
    engine::TouchInput* touchInput = nullptr;
    int levelCompleteReward = 0;
    engine::Handle<LevelHandler> levelHandler;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Event handlers.
    void PreLoadGame();
    void MoveUsed();
    void RopeUntangled();
    void ContinueGame();
    void ContinueGameWithReward();
    void FailTapToContinue();
    void AddMoreMoves(int moves);
    void ReloadLevel();
    void UnloadGame();
    void LoadChallengeLevel();
    void LoadBossLevel();
    void QuitChallengLevel();
    void QuitBossLevel();

private:
    void Loading(float seconds);
    void LoadedStep();
    void InitLevel();
    void InitGame();
    void CountTarget();
    void SetupMode(int modeIndex);
    void FreeAllSlots();
    void SetupCamSlots(int index);
    void DestroyLevel();
    void ReportLevelStart();
    void AdvanceNormal();
    void QuitToNormal();
    void SetFingerInput(bool on);
    int LevelCount() const;

    int sceneUnloadedToken_ = 0;
    // The one-frame-later target count of the loaded level; replaced by every load.
    engine::RoutineHandle targetCount_;
};
