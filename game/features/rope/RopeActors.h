#pragma once
// The play scene's ropes as the level and the play controller see them: how many are on the
// board, and the convex trigger volume a rope is given while the untangle check looks at it.

#include <vector>

namespace engine {
class RopeActor;
}

// The rope actors of the play scene (the level's), active ones only unless asked.
std::vector<engine::RopeActor*> PlaySceneRopeActors(bool includeInactive);
// Active rope actors in the play scene.
int CountActiveRopeActors();

// Gives the rope a convex trigger volume around its current particles (once; a rope that has
// one keeps it). Its overlaps are reported in the next physics step.
void AddRopeVolume(engine::RopeActor& rope);
// Takes the volume away at once, so later steps no longer see it.
void RemoveRopeVolume(engine::RopeActor& rope);
