/*
 * Computes textures texel by texel from hashed noise, cosines and distances. Each maker fills a
 * float Canvas, and those with relief fill a height array in the same loop, which
 * NormalMapFromHeight turns into a normal map; ToTexture then rounds the floats to bytes. The
 * noise depends only on cell and seed, with no stored state, so equal arguments give the same
 * picture in each run and the makers can be called in any order. For a pattern to tile, its phase
 * has to gain a whole number of periods across the texture.
 */
#include "engine/render/art/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::art {
namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// A float RGBA image being painted, turned into a texture at the end.
struct Canvas {
    int width, height;
    std::vector<glm::vec4> pixels;

    // The default fill is opaque black, which in an emission map means no light, so only glowing
    // texels need painting.
    Canvas(int w, int h, glm::vec4 fill = glm::vec4(0, 0, 0, 1))
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    glm::vec4& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    std::shared_ptr<Texture> ToTexture(std::string name) const {
        std::vector<uint8_t> rgba(pixels.size() * 4);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // Painting may push a channel past 1, so values are clamped before scaling. Adding 0.5
            // rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
            for (int c = 0; c < 4; ++c) {
                rgba[i * 4 + c] =
                    static_cast<uint8_t>(std::clamp(pixels[i][c], 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
        return Texture::FromPixels(std::move(name), width, height, std::move(rgba));
    }
};

uint32_t Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so large products and negative coordinates hash the
    // same on each platform.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Random01(int x, int y, uint32_t seed) {
    // Keeps the low 24 bits, as many as a float holds exactly, so the result runs from 0 to 1 with
    // both ends possible.
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Smooth value noise that repeats every `period` cells in both directions.
float TiledNoise(float x, float y, int period, uint32_t seed) {
    // floor, unlike a plain cast, rounds negative coordinates down too, which keeps fx and fy
    // within 0..1.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto corner = [&](int cx, int cy) {
        // The remainder takes the sign of cx, hence the second step: with period 4, cx = -1 gives
        // -1 + 4 = 3, and cx = 4 gives 0, the same corner as the first cell.
        return Random01(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    // These weights have zero slope at 0 and 1, so neighbouring cells join without a crease.
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = glm::mix(corner(x0, y0), corner(x0 + 1, y0), sx);
    const float bottom = glm::mix(corner(x0, y0 + 1), corner(x0 + 1, y0 + 1), sx);
    return glm::mix(top, bottom, sy);
}

float Smooth(float edge0, float edge1, float x) {
    // Gives 0 up to edge0, 1 from edge1 and an eased rise between: Smooth(0.22, 0.30, 0.26) has t
    // = 0.5 and returns 0.5. The edges must differ, as their difference is the divisor.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Distance from x to the nearest whole number (0..0.5).
float WrapDistance(float x) {
    // 0.9 and 1.1 both give 0.1, so a line centred on a whole number is drawn half on each side of
    // a tile's edge.
    return std::abs(x - std::round(x));
}

// Rope maps are 64 texels along the rope by 32 around it; a tube's UVs put one repeat over two
// circumferences, so texels come out square.
constexpr int kRopeAlong = 64;
constexpr int kRopeAround = 32;
constexpr int kStrands = 3;

}  // namespace

const char* RopePatternName(RopePattern pattern) {
    switch (pattern) {
        case RopePattern::Plain:
            return "Plain";
        case RopePattern::Striped:
            return "Striped";
        case RopePattern::Braided:
            return "Braided";
        case RopePattern::Dotted:
            return "Dotted";
        case RopePattern::Glowing:
            return "Glowing";
    }
    // Reached only by a value outside the enum; the name goes into texture names, so it must never
    // be null.
    return "Plain";
}

const char* BackgroundName(BackgroundStyle style) {
    switch (style) {
        case BackgroundStyle::Dusk:
            return "Dusk";
        case BackgroundStyle::Mint:
            return "Mint";
        case BackgroundStyle::Sunset:
            return "Sunset";
        case BackgroundStyle::Night:
            return "Night";
    }
    return "Dusk";
}

std::shared_ptr<Texture> NormalMapFromHeight(std::string name, int width, int height,
                                             const std::vector<float>& heights, float strength) {
    Canvas canvas(width, height);
    auto h = [&](int x, int y) {
        // Adding the size once before the remainder is enough, because neighbours lie at most one
        // texel outside the map.
        return heights[static_cast<size_t>((y + height) % height) * width + (x + width) % width];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The slope is half the difference between both neighbours: heights 0.2 and 0.4 at
            // strength 3 give dx = 0.3, so the normal leans to -0.3 in x before it is normalized.
            const float dx = (h(x + 1, y) - h(x - 1, y)) * 0.5f * strength;
            // Rows run top to bottom while V runs up the tangent frame's bitangent.
            const float dy = (h(x, y - 1) - h(x, y + 1)) * 0.5f * strength;
            const glm::vec3 n = glm::normalize(glm::vec3(-dx, -dy, 1.0f));
            // Maps each component from -1..1 to 0..1 for storage; a level spot becomes (0.5, 0.5,
            // 1).
            canvas.at(x, y) = glm::vec4(n * 0.5f + 0.5f, 1.0f);
        }
    }
    auto texture = canvas.ToTexture(std::move(name));
    return texture;
}

RopeMaps MakeRopeMaps(RopePattern pattern, const RopeColorStyle& style) {
    const std::string prefix =
        std::string("Rope/") + RopePatternName(pattern) + "/" + std::string(style.name);
    Canvas base(kRopeAlong, kRopeAround);
    Canvas emission(kRopeAlong, kRopeAround, glm::vec4(0, 0, 0, 1));
    std::vector<float> heights(static_cast<size_t>(kRopeAlong) * kRopeAround);
    const glm::vec3 color = style.color;
    const glm::vec3 pale = glm::mix(color, glm::vec3(1.0f), 0.6f);
    const glm::vec3 dark = color * 0.45f;
    for (int y = 0; y < kRopeAround; ++y) {
        for (int x = 0; x < kRopeAlong; ++x) {
            const float u = static_cast<float>(x) / kRopeAlong;   // along, one repeat
            const float v = static_cast<float>(y) / kRopeAround;  // around, one turn
            // Twisted strands: helices of constant (strands × around + 2 × along).
            const float strandPhase = kStrands * v + 2.0f * u;
            // Over one repeat the phase gains 3 around and 2 along, both whole, so the strand
            // height meets itself at all four edges. It peaks on whole phases and drops to 0
            // halfway between.
            const float strand = 0.5f + 0.5f * std::cos(kTwoPi * strandPhase);
            // The range of 32 cells along and 16 around are both multiples of the period 16, so
            // the fibres tile.
            const float fibre = TiledNoise(u * 32.0f, v * 16.0f, 16, 7u) * 0.15f;
            // The weights 0.85 and 0.15 add up to 1, which keeps the height within the 0..1 that
            // the normal map expects.
            float h = strand * 0.85f + fibre;
            glm::vec3 c = color * (0.82f + 0.18f * strand);
            switch (pattern) {
                case RopePattern::Plain:
                    break;
                case RopePattern::Striped: {
                    // Every other strand pale.
                    const int which = static_cast<int>(std::floor(strandPhase + 0.5f));
                    if (((which % 2) + 2) % 2 == 1)
                        c = pale * (0.85f + 0.15f * strand);
                    break;
                }
                case RopePattern::Braided: {
                    // Two sets of strands crossing over and under: a herringbone.
                    const float other = 0.5f + 0.5f * std::cos(kTwoPi * (kStrands * v - 2.0f * u));
                    // The upper set changes whenever 4u + 2v passes a whole number. That sum gains
                    // 4 along and 2 around, both even, so over and under still agree where the
                    // tile repeats.
                    const bool overFirst =
                        static_cast<int>(std::floor(4.0f * u + 2.0f * v)) % 2 == 0;
                    const float top = overFirst ? strand : other;
                    // Replaces the twisted height set above: only the strand on top shapes the
                    // surface, while the fibres stay.
                    h = top * 0.85f + fibre;
                    c = glm::mix(color * 0.7f, color * 1.05f, top);
                    break;
                }
                case RopePattern::Dotted: {
                    // Pale dots, two rings of four per repeat, the second ring offset.
                    const float ring = u * 2.0f;
                    const float around = v * 4.0f + (static_cast<int>(std::floor(ring)) % 2) * 0.5f;
                    const float d =
                        glm::length(glm::vec2(WrapDistance(ring) * 2.0f, WrapDistance(around)));
                    const float dot = 1.0f - Smooth(0.22f, 0.30f, d);
                    // pale + 0.1 can exceed 1; ToTexture clamps it.
                    c = glm::mix(c, pale + 0.1f, dot);
                    // Dots stand out in relief too, lifted 60% of the way to full height at their
                    // centre.
                    h = glm::mix(h, 1.0f, dot * 0.6f);
                    break;
                }
                case RopePattern::Glowing: {
                    // A dim rope with one bright thread of its own colour winding round it.
                    c = color * (0.25f + 0.1f * strand);
                    const float thread =
                        1.0f - Smooth(0.03f, 0.08f, WrapDistance(strandPhase / kStrands));
                    // The only write to the emission map. Mixing 35% white into the colour keeps
                    // the thread bright for dark ropes as well.
                    emission.at(x, y) =
                        glm::vec4(glm::mix(color, glm::vec3(1.0f), 0.35f) * thread, 1.0f);
                    c = glm::mix(c, pale, thread);
                    break;
                }
            }
            // The colour's own mark, so that colours alike to some eyes still differ.
            if (style.mark == RopeMark::Bands) {
                // Two white bands per repeat, at u = 0 and u = 0.5. The one at u = 0 is completed
                // by the end of the preceding repeat, and pulling the height towards 0.3 changes
                // its relief as well.
                const float band = 1.0f - Smooth(0.025f, 0.05f, WrapDistance(u * 2.0f));
                c = glm::mix(c, glm::vec3(1.0f), band * 0.75f);
                h = glm::mix(h, 0.3f, band);
            } else if (style.mark == RopeMark::Spiral) {
                // A dark line where v - u is whole: it makes exactly one turn per repeat, so it
                // joins up across both edges.
                const float spiral = 1.0f - Smooth(0.035f, 0.07f, WrapDistance(v - 1.0f * u));
                c = glm::mix(c, dark * 0.5f, spiral * 0.85f);
                h = glm::mix(h, 0.2f, spiral);
            }
            // The mark is laid over whatever pattern was painted, in colour and height alike.
            // Emission is left alone, so a glowing thread shines on across the marks.
            base.at(x, y) = glm::vec4(c, 1.0f);
            heights[static_cast<size_t>(y) * kRopeAlong + x] = h;
        }
    }
    RopeMaps maps;
    maps.base = base.ToTexture(prefix + "/Base");
    maps.normal = NormalMapFromHeight(prefix + "/Normal", kRopeAlong, kRopeAround, heights, 3.0f);
    // For the other patterns the canvas is still plain black, so no texture is made and the
    // pointer stays null.
    if (pattern == RopePattern::Glowing)
        maps.emission = emission.ToTexture(prefix + "/Emission");
    return maps;
}

SurfaceMaps MakeBoardMaps() {
    constexpr int kSize = 256;
    Canvas base(kSize, kSize);
    std::vector<float> heights(static_cast<size_t>(kSize) * kSize);
    const glm::vec3 light(0.93f, 0.80f, 0.62f), grain(0.80f, 0.62f, 0.43f);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            // Planks run along x; rings of the grain wobble with low-frequency noise.
            const float plank = std::floor(v * 4.0f);
            // The plank number, 0 to 3, shifts the seed, so the grain breaks off at each seam
            // instead of running across planks. u covers 4 cells, one full period, so a plank also
            // joins its own end.
            const float wobble =
                TiledNoise(u * 4.0f, v * 8.0f, 4, 3u + static_cast<uint32_t>(plank));
            // A plank spans 28 radians, about four and a half rings, and the wobble bends them by
            // up to 9 radians more.
            const float rings = 0.5f + 0.5f * std::sin((v * 4.0f - plank) * 28.0f + wobble * 9.0f);
            const float fine = TiledNoise(u * 64.0f, v * 8.0f, 64, 11u);
            // The seam is 0 on a plank's border and 1 from 0.012 of its width. A plank is 64 rows,
            // so the next row is already 0.0156 away: only rows 0, 64, 128 and 192 are darkened.
            const float seam = Smooth(0.0f, 0.012f, WrapDistance(v * 4.0f));
            const float t = std::clamp(rings * 0.55f + fine * 0.25f, 0.0f, 1.0f);
            glm::vec3 c = glm::mix(light, grain, t * 0.6f);
            // Hashing the plank number alone gives a whole plank one shade, between 0.94 and 1.
            c *= 0.94f + 0.06f * Random01(static_cast<int>(plank), 0, 5u);
            c *= glm::mix(0.78f, 1.0f, seam);
            base.at(x, y) = glm::vec4(c, 1.0f);
            // Multiplying by the seam drops the border to height 0, a groove far deeper than the
            // 0.1 left to the rings.
            heights[static_cast<size_t>(y) * kSize + x] = seam * (0.9f + 0.1f * rings);
        }
    }
    return {base.ToTexture("Board/Base"),
            NormalMapFromHeight("Board/Normal", kSize, kSize, heights, 2.0f)};
}

SurfaceMaps MakeMetalMaps() {
    constexpr int kSize = 64;
    Canvas base(kSize, kSize);
    std::vector<float> heights(static_cast<size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // One texel moves half a cell in x but a whole cell in y (8 / 64 * 8 = 1), which
            // stretches the noise along x into brush marks. The spans of 32 and 64 cells are
            // multiples of the period 32, so it tiles.
            const float brushed = TiledNoise(static_cast<float>(x) * 0.5f,
                                             static_cast<float>(y) * 8.0f / kSize * 8.0f, 32, 13u);
            base.at(x, y) = glm::vec4(glm::vec3(0.72f + 0.12f * brushed), 1.0f);
            heights[static_cast<size_t>(y) * kSize + x] = brushed;
        }
    }
    return {base.ToTexture("Metal/Base"),
            NormalMapFromHeight("Metal/Normal", kSize, kSize, heights, 0.6f)};
}

std::shared_ptr<Texture> MakeBackground(BackgroundStyle style) {
    constexpr int kWidth = 180, kHeight = 390;
    Canvas canvas(kWidth, kHeight);
    struct Colors {
        glm::vec3 top, bottom, accent;
    };
    // Indexed by the enum's value without a check, so the rows must keep the order of
    // BackgroundStyle, and a new style needs a row here as well as a case below.
    static constexpr Colors kColors[kBackgroundCount] = {
        {{0.25f, 0.22f, 0.45f}, {0.55f, 0.42f, 0.62f}, {1.0f, 0.9f, 1.0f}},  // Dusk
        {{0.55f, 0.82f, 0.76f}, {0.86f, 0.95f, 0.86f}, {1.0f, 1.0f, 1.0f}},  // Mint
        {{0.98f, 0.58f, 0.42f}, {1.0f, 0.84f, 0.62f}, {1.0f, 0.95f, 0.8f}},  // Sunset
        {{0.04f, 0.06f, 0.16f}, {0.12f, 0.16f, 0.34f}, {1.0f, 1.0f, 0.9f}},  // Night
    };
    const auto [top, bottom, accent] = kColors[static_cast<int>(style)];
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
            glm::vec3 c = glm::mix(top, bottom, Smooth(0.0f, 1.0f, v));
            switch (style) {
                case BackgroundStyle::Dusk: {
                    // Soft out-of-focus circles.
                    for (int i = 0; i < 9; ++i) {
                        // The hash takes the circle's number, not the texel, so each texel sees
                        // the same nine circles.
                        const glm::vec2 centre(Random01(i, 1, 21u), Random01(i, 2, 21u));
                        const float r = 0.05f + 0.08f * Random01(i, 3, 21u);
                        // The image is 390 / 180, about 2.17 times as tall as wide. Scaling v by
                        // that measures both axes in image widths, without which the circles would
                        // come out as ellipses.
                        const float d = glm::length(
                            (glm::vec2(u, v * 2.17f) - centre * glm::vec2(1.0f, 2.17f)));
                        // Each circle mixes in at most 12% accent over the result so far, so
                        // overlapping circles build up.
                        c = glm::mix(c, accent, 0.12f * (1.0f - Smooth(r * 0.7f, r, d)));
                    }
                    break;
                }
                case BackgroundStyle::Mint: {
                    // The value is 0 within 0.2 of a whole number and 1 beyond 0.3, so the accent
                    // shows where it is low: diagonal stripes, six to an image width.
                    const float stripe = Smooth(0.2f, 0.3f, WrapDistance((u + v * 2.17f) * 6.0f));
                    c = glm::mix(c, accent, 0.10f * (1.0f - stripe));
                    break;
                }
                case BackgroundStyle::Sunset: {
                    // A glow centred at mid-width, 35% down, that fades out at 0.7 image widths.
                    const float d = glm::length(glm::vec2(u - 0.5f, (v - 0.35f) * 2.17f));
                    c = glm::mix(c, accent, 0.55f * (1.0f - Smooth(0.0f, 0.7f, d)));
                    break;
                }
                case BackgroundStyle::Night: {
                    // About 0.4% of the 70,200 texels pass, some 280 stars. Brightness uses a
                    // second seed, because the first value is above 0.996 for each star and would
                    // make them all alike.
                    const float star = Random01(x, y, 31u);
                    if (star > 0.996f)
                        c = glm::mix(c, accent, 0.5f + 0.5f * Random01(x, y, 32u));
                    break;
                }
            }
            canvas.at(x, y) = glm::vec4(c, 1.0f);
        }
    }
    auto texture = canvas.ToTexture(std::string("Background/") + BackgroundName(style));
    // The top and bottom colours differ, so repeating would let filtering blend one into the other
    // at the edges.
    texture->wrap = TextureWrap::Clamp;
    texture->filter = TextureFilter::Linear;
    return texture;
}

std::shared_ptr<Texture> MakeRadialGlow(std::string name, int size, float hardness) {
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at texel centres keeps the disc symmetric: with size 4, x = 0 gives -0.75
            // and x = 3 gives 0.75.
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f,
                              (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f);
            const float d = glm::length(p);
            // Opaque up to hardness and clear from d = 1, so the corners stay empty. hardness must
            // be below 1, since Smooth divides by the gap.
            const float alpha = 1.0f - Smooth(hardness, 1.0f, d);
            canvas.at(x, y) = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
        }
    }
    auto texture = canvas.ToTexture(std::move(name));
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Texture> MakeRingGlow(std::string name, int size) {
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // U around, V from the inner to the outer edge: a bright line in the middle.
            const float v = (static_cast<float>(y) + 0.5f) / size;
            // Full within 0.1 of the middle and gone at both edges; v = 0.8 lies 0.3 away, halfway
            // down the slope, and gets 0.5.
            const float alpha = 1.0f - Smooth(0.1f, 0.5f, std::abs(v - 0.5f));
            canvas.at(x, y) = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
        }
    }
    auto texture = canvas.ToTexture(std::move(name));
    return texture;
}

}  // namespace engine::art
