#pragma once
// What every level draws, for the renderer to prepare while the menu is up
// (engine::RenderSystem::Prepare), so that the first level shows as quickly as any later one:
// the board, slots and their highlights, bolts, pins and their trims, the plain ropes in every
// colour, the win's confetti and sparks, and the backgrounds.

#include "engine/render/RenderPreparation.h"

namespace art {

engine::RenderPreparation LevelArtPreparation();

}  // namespace art
