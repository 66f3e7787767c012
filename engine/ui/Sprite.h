#pragma once
// A picture for images and inline text icons: a region of an atlas page, its natural size, and
// for nine-slice drawing the borders that keep their size while the middle stretches.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Atlas.h"

namespace engine::ui {

struct Sprite {
    AtlasRegion region;
    glm::vec2 size{0.0f};    // natural size in canvas units (one unit a source pixel)
    glm::vec4 border{0.0f};  // nine-slice borders in source pixels: left, bottom, right, top
    bool takesTint = true;   // white art takes the image's colour; coloured art keeps its own
};

}  // namespace engine::ui
