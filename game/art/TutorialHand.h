#pragma once
// The tutorial's pointing hand: a white cartoon hand with a dark outline, its fingertip at the
// middle of the top edge, on a transparent ground.

#include <memory>

#include "engine/render/Texture.h"

namespace art {

std::shared_ptr<engine::Texture> MakeTutorialHand();

}  // namespace art
