/*
 * Paints skin icons pixel by pixel on the CPU, choosing the painter from the prefix of the icon's
 * name. Ropes and backdrops sample the textures made for the board, and pins are drawn as flat
 * silhouettes from the same profiles the mesh is made from. Each painter starts from a clear image
 * and lays colours on with Blend, so whatever is painted later lies on top. A registration object
 * hands the entry point to the sprite library at start-up.
 */
#include "game/art/SkinIcons.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/art/PinModels.h"
#include "game/art/RopePalette.h"
#include "game/art/Textures.h"

namespace art {

using engine::ui::RgbaImage;
namespace {

constexpr int kIconSize = 192;
constexpr float kTwoPi = 6.28318531f;

// Texture colour at (u, v) in repeats, nearest texel.
glm::vec3 Sample(const engine::Texture& texture, float u, float v) {
    const int w = texture.width(), h = texture.height();
    // The remainder of a negative number is negative in C++, so the width is added and the
    // remainder taken again. With w = 64 and u = -0.1, floor gives -7, which becomes texel 57.
    const int x = ((static_cast<int>(std::floor(u * w)) % w) + w) % w;
    const int y = ((static_cast<int>(std::floor(v * h)) % h) + h) % h;
    const uint8_t* p = &texture.pixels()[(static_cast<size_t>(y) * w + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// Lays a colour over a pixel whose stored colour is not multiplied by its alpha. The caller must
// keep x and y inside the image, as nothing here checks them.
void Blend(RgbaImage& image, int x, int y, glm::vec3 color, float alpha) {
    // Callers pass their distance to the shape's edge in pixels, often far above 1. Clamping it
    // gives full cover inside and a soft edge one pixel wide.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // This also keeps `out` above zero for the division below.
    if (alpha <= 0.0f)
        return;
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    const float under = p[3] / 255.0f;
    // Half cover over a half-covered pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour then
    // weighs 0.5 / 0.75, two thirds of the mix.
    const float out = alpha + under * (1.0f - alpha);
    for (int c = 0; c < 3; ++c) {
        const float mixed = (color[c] * alpha + p[c] / 255.0f * under * (1.0f - alpha)) / out;
        p[c] = static_cast<uint8_t>(std::clamp(mixed, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    p[3] = static_cast<uint8_t>(out * 255.0f + 0.5f);
}

RgbaImage Blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
}

RgbaImage RopeIcon(RopePattern pattern) {
    RgbaImage image = Blank(kIconSize, kIconSize);
    struct Strand {
        int color;
        float centre, phase;
    };
    // Blue under, red over.
    for (const Strand strand : {Strand{0, 0.36f, 0.0f}, Strand{7, 0.64f, 0.5f}}) {
        const RopeMaps maps = MakeRopeMaps(pattern, RopeColorAt(strand.color));
        const float halfWidth = 0.1f;
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x) {
                const float px = (x + 0.5f) / kIconSize, py = (y + 0.5f) / kIconSize;
                // The icon shows 0.85 of a wave. Phases half a turn apart make the ropes swing
                // against each other: where they come closest their centres are at 0.48 and 0.52,
                // and the second covers the first.
                const float angle = kTwoPi * (px * 0.85f + strand.phase);
                const float curve = strand.centre + 0.12f * std::sin(angle);
                const float slope = 0.12f * kTwoPi * 0.85f * std::cos(angle);
                // Dividing the vertical distance by the slope's length approximates the distance
                // square to the rope. Without it the rope would look thinner where it climbs: the
                // steepest slope is about 0.64, a factor of 1.19. Within the rope t runs from -1
                // to 1.
                const float t = (py - curve) / std::sqrt(1.0f + slope * slope) / halfWidth;
                if (std::abs(t) >= 1.0f)
                    continue;
                // Along the rope two repeats of its maps; across, the half of it facing us.
                const float u = px * 2.0f, v = 0.25f + 0.25f * t;
                // Shades the rope as a round tube, from 1 along the middle down to 0.45 at the
                // edges. The test on t above keeps the root real.
                const float shade = 0.45f + 0.55f * std::sqrt(1.0f - t * t);
                glm::vec3 c = Sample(*maps.base, u, v) * shade;
                // The emission map is null for patterns that do not glow. The glow is added after
                // the shading, so it does not darken towards the edges.
                if (maps.emission)
                    c += Sample(*maps.emission, u, v);
                // Distance to the edge in pixels. The half width is 19.2 pixels, so only the
                // outermost one is partly clear.
                const float edge = (1.0f - std::abs(t)) * halfWidth * kIconSize;
                Blend(image, x, y, glm::min(c, glm::vec3(1.0f)), edge);
            }
        }
    }
    return image;
}

// The widest the part reaches at height y (0 when it is not there).
float RadiusAt(const PinPart& part, float y, float x) {
    float radius = 0.0f;
    // Written as i + 1 < size because size() - 1 would wrap round for an empty profile, such as
    // the Orb's body.
    for (size_t i = 0; i + 1 < part.profile.size(); ++i) {
        const auto& a = part.profile[i];
        const auto& b = part.profile[i + 1];
        const float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (y < lo || y > hi)
            continue;
        // A level segment, such as a flat lid, has no height to interpolate over and would divide
        // by zero, so its wider end counts.
        const float r = hi - lo < 1e-6f ? std::max(a.radius, b.radius)
                                        : glm::mix(a.radius, b.radius, (y - a.y) / (b.y - a.y));
        // A profile can pass the same height twice. The Crown's rim climbs to 0.4 and comes back
        // down inside, so at 0.35 it yields about 0.191 and 0.172, and the outer one makes the
        // silhouette.
        radius = std::max(radius, r);
    }
    if (part.ballRadius > 0.0f) {
        const float dy = y - part.ballCentre.y;
        if (std::abs(dy) < part.ballRadius && std::abs(x) < part.ballRadius)
            radius = std::max(radius, std::sqrt(part.ballRadius * part.ballRadius - dy * dy));
    }
    return radius;
}

void PaintParts(RgbaImage& image, const std::vector<PinPart>& parts, glm::vec3 color) {
    // 0.48 units of height fill the icon; the foot stands a little above its bottom edge.
    const float unitsPerPixel = 0.48f / kIconSize;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const float wx = (x + 0.5f - kIconSize * 0.5f) * unitsPerPixel;
            // Image rows run downwards and heights upwards, hence the flip. One pixel is 0.0025
            // units, so the icon covers heights from -0.02 to 0.46, enough for the Classic ball's
            // top at 0.44.
            const float wy = (kIconSize - y - 0.5f) * unitsPerPixel - 0.02f;
            for (const PinPart& part : parts) {
                const float r = RadiusAt(part, wy, wx);
                // Besides skipping pixels off the part, this keeps n strictly between -1 and 1 for
                // the arcsine.
                if (r <= 0.0f || std::abs(wx) >= r)
                    continue;
                float n = wx / r;
                if (part.faceted) {
                    // Flat faces: one shade per visible facet.
                    const float facets = std::max(2.0f, part.segments * 0.5f);
                    // Turns the position across the pin into an angle, scaled to 0..1 over the
                    // visible half. Even steps in angle make the outer facets look narrower. Hex
                    // shows 3 facets: n = 0.9 gives 0.86, falls in the last one and is shaded as n
                    // = 0.87.
                    const float a = std::asin(n) / 3.14159265f + 0.5f;
                    n = std::sin((std::floor(a * facets) + 0.5f) / facets * 3.14159265f -
                                 1.5707963f);
                }
                const float facing = std::sqrt(std::max(0.0f, 1.0f - n * n));
                // A narrow streak left of the middle, brightest at n = -0.45 and gone a third of a
                // radius to either side.
                const float highlight = std::pow(std::max(0.0f, 1.0f - std::abs(n + 0.45f) * 3.0f), 3.0f);
                const glm::vec3 c = color * (0.35f + 0.65f * facing) + glm::vec3(highlight * 0.5f);
                Blend(image, x, y, glm::min(c, glm::vec3(1.0f)), (r - std::abs(wx)) / unitsPerPixel);
            }
        }
    }
}

RgbaImage PinIcon(PinStyle style) {
    RgbaImage image = Blank(kIconSize, kIconSize);
    const PinShape& shape = PinShapeOf(style);
    const glm::vec3 body = RopeColorAt(6).color;  // purple: any pin takes its rope's colour
    const glm::vec3 trim = shape.trimFirst ? glm::vec3(1.0f, 0.78f, 0.3f) : glm::vec3(0.86f);
    // There is no depth test, so the order decides what hides what. Golden trim goes last so that
    // the Orb's cup covers the lower part of its ball; a plain body goes last so that it stands in
    // front of its foot ring.
    if (shape.trimFirst) {
        PaintParts(image, shape.body, body);
        PaintParts(image, shape.trim, trim);
    } else {
        PaintParts(image, shape.trim, trim);
        PaintParts(image, shape.body, body);
    }
    return image;
}

RgbaImage BackIcon(BackgroundStyle style) {
    const auto texture = MakeBackground(style);
    constexpr int kWidth = 128, kHeight = 192, kCorner = 18;
    RgbaImage image = Blank(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const glm::vec3 c = Sample(*texture, (x + 0.5f) / kWidth, (y + 0.5f) / kHeight);
            // Rounded corners.
            const float cx = std::clamp(static_cast<float>(x), float(kCorner), float(kWidth - kCorner));
            const float cy = std::clamp(static_cast<float>(y), float(kCorner), float(kHeight - kCorner));
            // Distance to the nearest point of a rectangle set in by the corner radius. In a
            // corner this rounds the outline: a distance of 18 is half covered, and the pixel at
            // (0, 0), about 25.5 away, stays clear.
            const float d = std::hypot(x - cx, y - cy);
            Blend(image, x, y, c, kCorner - d + 0.5f);
        }
    }
    return image;
}

}  // namespace

// The rest of the name must match a pattern, style or background name exactly. A known prefix with
// an unknown ending drops through to the empty result at the end.
std::optional<RgbaImage> MakeSkinIcon(std::string_view name) {
    constexpr std::string_view kRope = "skin/Rope/", kPin = "skin/Pin/", kBack = "skin/Back/";
    if (name.starts_with(kRope)) {
        for (int p = 0; p < kRopePatternCount; ++p) {
            if (name.substr(kRope.size()) == RopePatternName(static_cast<RopePattern>(p)))
                return RopeIcon(static_cast<RopePattern>(p));
        }
    } else if (name.starts_with(kPin)) {
        if (const auto style = PinStyleNamed(name.substr(kPin.size())))
            return PinIcon(*style);
    } else if (name.starts_with(kBack)) {
        for (int b = 0; b < kBackgroundCount; ++b) {
            if (name.substr(kBack.size()) == BackgroundName(static_cast<BackgroundStyle>(b)))
                return BackIcon(static_cast<BackgroundStyle>(b));
        }
    }
    return std::nullopt;
}

namespace {
// Nothing refers to this object by name: its constructor does the work, during static
// initialisation.
const engine::ui::SpriteRegistration registration(MakeSkinIcon);
}  // namespace

}  // namespace art
