/*
 * Paints the tutorial hand pixel by pixel from signed distances. Each pixel takes the smallest
 * distance to a few capsules and a rounded box, which joins them into one silhouette, and that
 * single number then decides fill, outline and alpha. The finished canvas becomes a clamped,
 * linearly filtered texture.
 */
#include "game/art/TutorialHand.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/art/Painting.h"

namespace art {
namespace {

// Signed distances (negative inside), in texture units (the width is 1).
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 ab = b - a;
    // The nearest point on the segment, as a fraction from a to b. The ends must differ, or this
    // divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - r;
}

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float r) {
    // The half size includes the corner radius, so rounding doesn't enlarge the box: the palm's
    // half width of 0.22 keeps a straight core of 0.12 plus 0.1 of corner.
    const glm::vec2 q = glm::abs(p - centre) - half + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

}  // namespace

std::shared_ptr<engine::Texture> MakeTutorialHand() {
    constexpr int kWidth = 128, kHeight = 160;
    constexpr float kOutline = 0.03f;
    engine::art::Canvas canvas(kWidth, kHeight, glm::vec4(0.0f));
    const glm::vec3 skin(1.0f), shade(0.86f, 0.88f, 0.95f), line(0.17f, 0.18f, 0.35f);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // y runs down from the fingertip; one unit is the texture's width.
            const glm::vec2 p((x + 0.5f) / kWidth, (y + 0.5f) / kWidth);
            const float finger = Capsule(p, {0.46f, 0.12f}, {0.46f, 0.62f}, 0.085f);
            const float palm = RoundedBox(p, {0.56f, 0.92f}, {0.22f, 0.2f}, 0.1f);
            const float thumb = Capsule(p, {0.33f, 0.86f}, {0.22f, 0.7f}, 0.07f);
            float knuckles = 1e9f;
            for (int k = 0; k < 3; ++k)
                knuckles = std::min(knuckles, Capsule(p, {0.6f + 0.1f * k, 0.7f},
                                                      {0.6f + 0.1f * k, 0.78f}, 0.06f));
            // Taking the minimum before drawing the outline keeps lines from appearing where the
            // parts overlap.
            const float d = std::min({finger, palm, thumb, knuckles});
            if (d > kOutline)
                continue;
            // A soft shade on the right side gives the hand some body.
            const glm::vec3 fill = glm::mix(skin, shade, engine::art::Smooth(0.45f, 0.8f, p.x));
            // The line straddles the silhouette, from d = -0.03 to 0.03, about 7.7 pixels at this
            // width.
            const float edge = engine::art::Smooth(-kOutline - 0.006f, -kOutline + 0.006f, d);
            const glm::vec3 c = glm::mix(fill, line, edge);
            const float alpha = 1.0f - engine::art::Smooth(kOutline - 0.008f, kOutline, d);
            canvas.at(x, y) = glm::vec4(c, alpha);
        }
    }
    auto texture = canvas.ToTexture("Tutorial/Hand");
    texture->wrap = engine::TextureWrap::Clamp;
    texture->filter = engine::TextureFilter::Linear;
    return texture;
}

}  // namespace art
