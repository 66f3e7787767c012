#pragma once
// The game's scenes and how a run opens them.
//
//   "Gameplay"  (build index 1) the menu scene, assets/scenes/Gameplay.json: the view registry
//               under its canvas, and BaseGameController, which shows the game menu on start.
//   "Knotfall"  (build index 2) the play scene, assets/scenes/Knotfall.json, loaded on top of
//               the menu scene; its KnotfallController loads the stored mode and level.
//
// Until the start-up stages (splash, loading) exist, every run opens straight on the menu scene.

#include "game/core/GameMode.h"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

inline constexpr const char* kMenuScene = "Gameplay";
inline constexpr int kMenuSceneIndex = 1;
inline constexpr const char* kPlayScene = "Knotfall";
inline constexpr int kPlaySceneIndex = 2;

void RegisterGameScenes(engine::SceneManager& scenes);

// Opens the menu scene now, so that the first frame already runs in it.
void OpenMenuScene(engine::Engine& engine);

// The menu scene with the play scene on top, as the play button leaves them (for the scenario
// driver and designers). Takes effect at the end of the frame.
void StartPlay(engine::SceneManager& scenes);

// Stores `mode` and the 0-based level `index` as the next level to play and starts play on it
// (the scenario driver's `level`, the command line's --level).
void PlayLevel(GameMode mode, int index, engine::SceneManager& scenes);
