#pragma once
// The game's scenes by name, and the scene a run opens on.
//
//   "Gameplay"  the menu scene (assets/scenes/Gameplay.json): the view registry under its canvas,
//               and BaseGameController, which shows the game menu when the scene starts.
//
// Until the start-up stages exist, every run opens straight on the menu scene.

namespace engine {
class Engine;
}

void RegisterGameScenes(engine::Engine& engine);
// Registers the scenes and opens the menu scene now, so the first frame already runs in it.
void OpenMenuScene(engine::Engine& engine);
