#pragma once
// A frame drawn once, out of sight, so that what a later screen draws is ready before it shows:
// every material given, on a small quad under a shadowing light (opaque ones depth-written,
// blended and additive ones blended, as a real frame draws them), and every picture given as a
// screen quad. Drawing them uploads their textures (painting any still to be painted) and lets
// the driver build the shaders for each way of drawing, which it otherwise does on the frame
// where they first appear: tens of milliseconds each on a software rasteriser, enough to drop
// frames on a phone. The real frame of the same render clears over it before anything is shown.

#include <memory>
#include <vector>

#include "engine/render/FramePlan.h"

namespace engine {

class Material;
class Texture;

struct RenderPreparation {
    std::vector<std::shared_ptr<const Material>> materials;
    std::vector<std::shared_ptr<const Texture>> pictures;  // drawn as screen quads (backgrounds)
};

FramePlan PreparationPlan(const RenderPreparation& preparation, int screenWidth, int screenHeight);

}  // namespace engine
