#pragma once
// Glyph pictures drawn before the screens that show them. A label's glyphs are otherwise drawn
// into the glyph atlas on the frame the label first appears, which made the HUD's first frame in
// the window spend half its time rendering text. This reads the labels of the given templates
// (their font, size and text, as written), works out the picture size each needs on a screen of
// the given size, and queues the pictures as preparation jobs (engine/core/Preparation.h): the
// characters each label is authored with, and for every font and size in use the digits and signs
// that counters, prices and timers write at run time.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class Preparation;
}

namespace engine::ui {

// One job reads the templates (parsed by then, or parsed there) and queues the drawing behind
// itself, a few dozen glyphs a job.
void QueueGlyphPreparation(Preparation& preparation, std::vector<std::string> templates,
                           glm::vec2 screenPixels);

}  // namespace engine::ui
