#pragma once
// What the game gets ready while its loading screens are up (engine/core/Preparation.h): every
// template, configuration and rope snapshot parsed, every sound decoded, so that the menu's first
// frame, a level's first frame and each screen's first showing only build what they show.

namespace engine {
class Preparation;
}

// Queues one job per file, in the order a player meets them: scenes and views first, then the
// pieces and configurations, the sounds, and the levels with their rope snapshots.
void QueueGamePreparation(engine::Preparation& preparation);
