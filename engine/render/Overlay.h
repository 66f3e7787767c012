#pragma once
// The overlay: textured quads in screen pixels drawn after every camera, in the order they were
// added, with an orthographic projection and alpha blending. The UI fills it each frame (before
// the render phase) and it is emptied after drawing.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Texture;

// A clip rectangle in pixels (scroll views): x, y of the top-left corner, width, height.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct OverlayQuad {
    // Corners in pixels (top-left origin, y down), in the order top-left, top-right,
    // bottom-right, bottom-left, so a rotated or skewed quad is possible.
    std::array<glm::vec2, 4> corners;
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                 glm::vec2(0, 1)};
    glm::vec4 color{1.0f};
    std::shared_ptr<const Texture> texture;  // null: plain colour
    std::optional<PixelRect> clip;
};

class Overlay {
public:
    // An axis-aligned quad from its top-left corner and size in pixels.
    void AddRect(glm::vec2 topLeft, glm::vec2 size, glm::vec4 color,
                 std::shared_ptr<const Texture> texture = nullptr, glm::vec2 uvMin = {0, 0},
                 glm::vec2 uvMax = {1, 1});
    void Add(OverlayQuad quad) { quads_.push_back(std::move(quad)); }
    const std::vector<OverlayQuad>& quads() const { return quads_; }
    std::vector<OverlayQuad> Take() { return std::exchange(quads_, {}); }

private:
    std::vector<OverlayQuad> quads_;
};

}  // namespace engine
