/*
 * Builds axis-aligned overlay quads and appends them, so that later ones draw on top.
 */
#include "engine/render/Overlay.h"

namespace engine {

void Overlay::AddRect(glm::vec2 topLeft, glm::vec2 size, glm::vec4 color,
                      std::shared_ptr<const Texture> texture, glm::vec2 uvMin, glm::vec2 uvMax) {
    OverlayQuad quad;
    // Clockwise on screen: (10, 20) with size (100, 50) gives (10, 20), (110, 20), (110, 70), (10,
    // 70). The uvs below must follow the same order.
    quad.corners = {topLeft, topLeft + glm::vec2(size.x, 0.0f), topLeft + size,
                    topLeft + glm::vec2(0.0f, size.y)};
    quad.uvs = {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)};
    quad.color = color;
    quad.texture = std::move(texture);
    quads_.push_back(std::move(quad));
}

}  // namespace engine
