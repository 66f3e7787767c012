#pragma once
// What the game gets ready while its loading screens are up (engine/core/Preparation.h): every
// template, configuration and rope snapshot parsed, every sound decoded, so that the menu's first
// frame, a level's first frame and each screen's first showing only build what they show.

#include <glm/vec2.hpp>

namespace engine {
class Preparation;
class RenderSystem;
}  // namespace engine

// Queues one job per file, in the order a player meets them: scenes and views first, then the
// pieces and configurations, the sounds, and the levels with their rope snapshots.
void QueueGamePreparation(engine::Preparation& preparation);

// In a window, queued behind the above: the glyph pictures the views' labels use on a screen of
// `screenPixels`, then the level art (art::LevelArtPreparation): each material's and background's
// textures painted a band of rows a job, then the thing drawn out of sight on a loading frame of
// its own, so that the driver builds each shader there.
void QueueWindowPreparation(engine::Preparation& preparation, engine::RenderSystem& renderer,
                            glm::vec2 screenPixels);
