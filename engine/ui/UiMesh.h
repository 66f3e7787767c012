#pragma once
// What UI elements draw: textured, tinted quads. Graphics fill LocalQuads in their own space;
// the draw pass maps them to screen pixels and clips them, giving the frame's UiDrawList.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiTexture.h"

namespace engine {
class Texture;
}

namespace engine::ui {

// Corner order everywhere: top-left, top-right, bottom-right, bottom-left.
using QuadCorners = std::array<glm::vec2, 4>;

struct LocalQuad {
    QuadCorners corners;  // canvas units, the element's space (y up)
    QuadCorners uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    glm::vec4 color{1.0f};
    std::shared_ptr<const UiTexture> texture;  // null: plain colour
    // A renderer texture drawn as it is (a camera's render target); wins over `texture`.
    std::shared_ptr<const engine::Texture> rendered;
};

// An axis-aligned local quad over `rect` with texture coordinates from `uvMin` (top-left) to
// `uvMax` (bottom-right).
inline LocalQuad RectQuad(const UiRect& rect, glm::vec4 color,
                          std::shared_ptr<const UiTexture> texture = nullptr,
                          glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1}) {
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.max();
    LocalQuad q;
    q.corners = {glm::vec2(lo.x, hi.y), glm::vec2(hi.x, hi.y), glm::vec2(hi.x, lo.y),
                 glm::vec2(lo.x, lo.y)};
    q.uvs = {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)};
    q.color = color;
    q.texture = std::move(texture);
    return q;
}

struct UiQuad {
    QuadCorners corners;  // screen pixels, top-left origin, y down
    QuadCorners uvs;
    glm::vec4 color{1.0f};
    std::shared_ptr<const UiTexture> texture;
    std::shared_ptr<const engine::Texture> rendered;
    std::optional<ScreenRect> clip;  // pixels outside are not drawn
};

using UiDrawList = std::vector<UiQuad>;

}  // namespace engine::ui
