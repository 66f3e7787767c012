#pragma once
// What every run of the game needs in its engine before the first frame, whichever way it runs.

namespace engine {
class Engine;
}

// The services the loop must drive from the first frame (saving progress, tweens, fingers),
// made up front so none is created halfway through a frame, and the game's preparation queued for
// the loading screens to run. `unattended`: nobody is at the screen
// (headless runs and scripts).
// `freshData`: --fresh-data, the services' own files go too.
void InstallGameServices(engine::Engine& engine, bool unattended, bool freshData = false);

struct Options;
// Opens the run's first scene: the splash, or the menu scene on the fast path.
void OpenStartScene(const Options& options, engine::Engine& engine);
