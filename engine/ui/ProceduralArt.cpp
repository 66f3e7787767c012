/*
 * Draws small RGBA images pixel by pixel: a shape measures how far a pixel centre lies from its
 * edge, Coverage turns that distance into a soft edge, and Blend composites a colour over what is
 * already there. Drawing starts from a fully transparent buffer, so the order of Blend calls is
 * the order of the layers. Colourise needs no distances and takes its alpha from an existing
 * coverage image.
 */
#include "engine/ui/ProceduralArt.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

namespace {

// Coverage of a pixel whose centre lies `distance` pixels outside an edge (negative inside).
float Coverage(float distance) {
    // The edge ramps over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

uint8_t Byte(float v) {
    // Clamping first keeps the rounded value within 0..255, so the narrowing cast cannot wrap.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Paints `color` with `coverage` over pixel (x, y) of `image` ("over" compositing).
void Blend(RgbaImage& image, int x, int y, glm::vec4 color, float coverage) {
    // There is no bounds check, so (x, y) must lie inside the image. The cast comes before the
    // multiplication to keep it out of int range limits.
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    const float srcA = color.w * coverage;
    const float dstA = static_cast<float>(p[3]) / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    // With nothing painted on a transparent pixel there is no colour to store, and the division
    // below would be by zero.
    if (outA <= 0.0f)
        return;
    for (int c = 0; c < 3; ++c) {
        const float dst = static_cast<float>(p[c]) / 255.0f;
        // Straight alpha needs the weighted sum divided by outA: white at half coverage over an
        // empty pixel stays 255 in colour, and only its alpha drops to 128.
        p[c] = Byte((color[c] * srcA + dst * dstA * (1.0f - srcA)) / outA);
    }
    p[3] = Byte(outA);
}

RgbaImage Blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
}

glm::vec2 PixelCentre(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

}  // namespace

RgbaImage DiskImage(int diameter) {
    RgbaImage image = Blank(diameter, diameter);
    const glm::vec2 centre(static_cast<float>(diameter) * 0.5f);
    // The half pixel of inset leaves room for the soft edge: at diameter 8 the radius is 3.5, and
    // coverage reaches 0 at distance 4, the image border.
    const float radius = static_cast<float>(diameter) * 0.5f - 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float d = glm::length(PixelCentre(x, y) - centre) - radius;
            Blend(image, x, y, glm::vec4(1.0f), Coverage(d));
        }
    }
    return image;
}

RgbaImage RoundedRectImage(int radius) {
    const int size = RoundedRectSize(radius);
    RgbaImage image = Blank(size, size);
    const float r = static_cast<float>(radius);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance to a rounded square (inset half-extent minus the radius, then rounded).
            const glm::vec2 q = glm::abs(PixelCentre(x, y) - glm::vec2(half)) - glm::vec2(half - r);
            // For radius 8 (size 20, half 10), pixel (0, 0) has q = (7.5, 7.5) and d of about 2.6,
            // so it is empty; pixel (0, 10) has q = (7.5, -1.5) and d = -0.5, so the straight edge
            // is fully covered.
            const float d =
                glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            Blend(image, x, y, glm::vec4(1.0f), Coverage(d));
        }
    }
    return image;
}

RgbaImage CoinImage(int diameter) {
    RgbaImage image = Blank(diameter, diameter);
    const glm::vec2 centre(static_cast<float>(diameter) * 0.5f);
    const float radius = static_cast<float>(diameter) * 0.5f - 0.5f;
    const glm::vec4 rim{0.85f, 0.53f, 0.05f, 1.0f};
    const glm::vec4 faceTop{1.0f, 0.86f, 0.32f, 1.0f};
    const glm::vec4 faceBottom{0.98f, 0.66f, 0.12f, 1.0f};
    const glm::vec4 ring{1.0f, 0.93f, 0.55f, 1.0f};
    for (int y = 0; y < diameter; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(diameter);
        const glm::vec4 face = faceTop + (faceBottom - faceTop) * t;
        for (int x = 0; x < diameter; ++x) {
            const glm::vec2 p = PixelCentre(x, y);
            const float r = glm::length(p - centre);
            Blend(image, x, y, rim, Coverage(r - radius));
            // Painted over the rim's full disk, the smaller face leaves the outer 16% of the
            // radius as rim.
            Blend(image, x, y, face, Coverage(r - radius * 0.84f));
            // Distance to a band rather than a disk: it runs from 0.60 to 0.68 of the radius.
            const float ringDistance = std::abs(r - radius * 0.64f) - radius * 0.04f;
            Blend(image, x, y, ring, Coverage(ringDistance) * 0.9f);
            // A soft highlight towards the top-left, as if lit from there.
            const glm::vec2 spot = centre + glm::vec2(-radius * 0.35f, -radius * 0.38f);
            const float glow =
                1.0f - std::clamp(glm::length(p - spot) / (radius * 0.45f), 0.0f, 1.0f);
            // The glow reaches to about 0.97 of the radius, so the face's coverage is multiplied
            // in to keep it off the rim.
            Blend(image, x, y, {1.0f, 1.0f, 1.0f, 0.45f},
                  glow * glow * Coverage(r - radius * 0.84f));
        }
    }
    return image;
}

RgbaImage Colourise(int width, int height, const std::vector<uint8_t>& coverage, glm::vec4 top,
                    glm::vec4 bottom) {
    RgbaImage image = Blank(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 lets the last row reach `bottom` exactly; a single row takes
        // `top` instead of dividing zero by zero.
        const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        const glm::vec4 color = top + (bottom - top) * t;
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * width + x) * 4;
            uint8_t* p = &image.pixels[i];
            p[0] = Byte(color.x);
            p[1] = Byte(color.y);
            p[2] = Byte(color.z);
            // Only the alpha byte of `coverage` is read, yet it must hold four bytes for each
            // pixel of width x height.
            p[3] = Byte(color.w * static_cast<float>(coverage[i + 3]) / 255.0f);
        }
    }
    return image;
}

}  // namespace engine::ui
