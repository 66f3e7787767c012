/*
 * Paints the rope, board, metal and background textures from formulas and noise instead of loading
 * them. Each Make function returns textures whose pixels come from closures, and the maps of one
 * skin or surface share a single picture, so its colours, relief and glow line up. Ropes are
 * painted whole, while surfaces and backgrounds go row by row so that the work can be spread out.
 * A row painter may therefore depend only on its own coordinates and fixed seeds, and normal maps
 * must wait until the heights they are derived from are complete.
 */
#include "game/art/Textures.h"

#include "engine/render/art/Painting.h"
#include "engine/render/art/Sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace art {

using namespace engine::art;
using engine::Texture;
using engine::TextureFilter;
using engine::TextureWrap;
namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Rope maps are 64 texels along the rope by 32 around it; a tube's UVs put one repeat over two
// circumferences, so texels come out square.
constexpr int kRopeAlong = 64;
constexpr int kRopeAround = 32;
// Patterns that count strands multiply this by v, so it has to be a whole number for the strands
// to meet again after one turn.
constexpr int kStrands = 3;

}  // namespace

// The names are in enum order and do two jobs: they go into the texture names and they are what
// icon names are matched against. A value out of range reads as Plain.
const char* RopePatternName(RopePattern pattern) {
    static constexpr const char* kNames[kRopePatternCount] = {
        "Plain",   "Striped", "Braided", "Dotted", "Glowing", "Candy",  "Zigzag", "Twine",
        "Checker", "Pearl",   "Scales",  "Arrows", "Chain",   "Pulse",  "Galaxy"};
    const auto index = static_cast<int>(pattern);
    return index >= 0 && index < kRopePatternCount ? kNames[index] : kNames[0];
}

// Must agree with the cases in PaintRope that write to `emission`. A pattern that paints a glow
// but is not listed here gets no emission map, and one listed without painting any gets a black
// one.
bool RopePatternGlows(RopePattern pattern) {
    return pattern == RopePattern::Glowing || pattern == RopePattern::Pulse ||
           pattern == RopePattern::Galaxy;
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
        case BackgroundStyle::Ocean:
            return "Ocean";
        case BackgroundStyle::Blossom:
            return "Blossom";
    }
    // The switch has no default, so a compiler can warn about a new enumerator without a name.
    // Only a value outside the enum gets here.
    return "Dusk";
}

namespace {

// What one rope skin paints: its colours, the glow of a glowing pattern, and the heights its
// normal map comes from.
struct RopePicture {
    Canvas base;
    // Painted for every pattern and left black by those that do not glow; MakeRopeMaps then makes
    // no texture from it.
    Canvas emission;
    // One height per texel, row after row: texel (x, y) is at y * kRopeAlong + x.
    std::vector<float> heights;
};

// Works out each texel in three steps: the plain twisted rope, then the pattern, which may adjust
// or replace the colour `c` and the height `h`, and last the colour's own mark. The result depends
// only on the pattern and the style.
RopePicture PaintRope(RopePattern pattern, const RopeColorStyle& style) {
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
            // 1 along the crest of a strand and 0 in the groove between two. Colour and height
            // both follow it, so the grooves are darker as well as deeper.
            const float strand = 0.5f + 0.5f * std::cos(kTwoPi * strandPhase);
            const float fibre = TiledNoise(u * 32.0f, v * 16.0f, 16, 7u) * 0.15f;
            // The weights add up to 1, leaving room for the fibres on top of the strand's own
            // 0.85.
            float h = strand * 0.85f + fibre;
            glm::vec3 c = color * (0.82f + 0.18f * strand);
            // Cases that leave `h` alone keep the twisted strands as their relief; those that set
            // it outright, such as Pearl or Chain, replace the strands altogether.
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
                    // Chooses which set of strands lies on top. The sum grows by 4 along one
                    // repeat and by 2 around one turn, both even, so over and under still agree
                    // where the texture meets itself.
                    const bool overFirst =
                        static_cast<int>(std::floor(4.0f * u + 2.0f * v)) % 2 == 0;
                    const float top = overFirst ? strand : other;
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
                    // A mask with a soft edge: full up to 0.22 from the centre, gone by 0.30. The
                    // other patterns build their lines and rings in the same way, with the gap
                    // between the two limits setting how soft the edge is.
                    const float dot = 1.0f - Smooth(0.22f, 0.30f, d);
                    c = glm::mix(c, pale + 0.1f, dot);
                    h = glm::mix(h, 1.0f, dot * 0.6f);
                    break;
                }
                case RopePattern::Glowing: {
                    // A dim rope with one bright thread of its own colour winding round it.
                    c = color * (0.25f + 0.1f * strand);
                    // Dividing by the strand count makes one turn round the rope advance by 1 and
                    // not by 3, so a turn meets one thread. Undivided, every strand would carry
                    // one.
                    const float thread =
                        1.0f - Smooth(0.03f, 0.08f, WrapDistance(strandPhase / kStrands));
                    emission.at(x, y) =
                        glm::vec4(glm::mix(color, glm::vec3(1.0f), 0.35f) * thread, 1.0f);
                    c = glm::mix(c, pale, thread);
                    break;
                }
                case RopePattern::Candy: {
                    // Wide pale bands winding round the rope, like a sweet.
                    const float band = Smooth(0.17f, 0.23f, WrapDistance(v + 2.0f * u));
                    // This mask is the other way round from most: `band` is 0 in the middle of a
                    // pale band and 1 on the rope between, so the pale colour comes first in the
                    // mix.
                    c = glm::mix(glm::mix(pale, glm::vec3(1.0f), 0.5f), c, band);
                    h = glm::mix(0.9f, h, band);
                    break;
                }
                case RopePattern::Zigzag: {
                    // A dark zigzag running along each side.
                    const float tri = std::abs(std::fmod(u * 4.0f, 1.0f) - 0.5f) * 2.0f;
                    // v * 2 gives two lines, on opposite sides of the rope. The wave moves each by
                    // up to 0.5 in that scale, a quarter of a turn.
                    const float d = WrapDistance(v * 2.0f - tri * 0.5f);
                    const float line = 1.0f - Smooth(0.07f, 0.12f, d);
                    c = glm::mix(c, dark * 0.6f, line);
                    h = glm::mix(h, 0.1f, line);
                    break;
                }
                case RopePattern::Twine: {
                    // Many thin strands, fibrous and matt.
                    const float thin = 0.5f + 0.5f * std::cos(kTwoPi * (7.0f * v + 4.0f * u));
                    c = glm::mix(color * 0.6f, glm::mix(color, pale, 0.3f), thin);
                    // Doubling the fibres lifts their share to 0.3, which with the strands' 0.7
                    // keeps the same full height of 1 as the plain rope.
                    h = thin * 0.7f + fibre * 2.0f;
                    break;
                }
                case RopePattern::Checker: {
                    // Four cells along and four around, each 16 by 8 texels. An even count both
                    // ways keeps pale next to plain across the seams.
                    const int cell = static_cast<int>(std::floor(u * 4.0f)) +
                                     static_cast<int>(std::floor(v * 4.0f));
                    if (cell % 2 == 1)
                        c = pale * (0.9f + 0.1f * strand);
                    // Drops the strand relief, so the squares look printed on an even surface with
                    // only the fibres showing.
                    h = 0.5f + fibre;
                    break;
                }
                case RopePattern::Pearl: {
                    // A string of round glossy beads.
                    const float d = WrapDistance(u * 4.0f) * 2.0f;
                    const float bead = std::sqrt(std::max(0.0f, 1.0f - d * d));
                    // The high power keeps the sheen close to the crown of the bead, and the
                    // cosine keeps it to one side of the rope: strongest at v = 0, none at v =
                    // 0.5.
                    const float sheen = std::pow(bead, 6.0f) * (0.5f + 0.5f * std::cos(kTwoPi * v));
                    c = glm::mix(glm::mix(color, glm::vec3(1.0f), 0.2f) * (0.55f + 0.45f * bead),
                                 glm::vec3(1.0f), sheen * 0.6f);
                    h = bead;
                    break;
                }
                case RopePattern::Scales: {
                    // Overlapping scales, rows offset by half a scale.
                    const float row = u * 6.0f;
                    const float rowIndex = std::floor(row);
                    // Odd rows move by half a scale. Six rows per repeat is an even number, so row
                    // 5 is shifted, row 0 of the next repeat is not, and the overlap carries on
                    // across the seam.
                    const float across = v * 4.0f + 0.5f * (static_cast<int>(rowIndex) % 2);
                    const glm::vec2 p(WrapDistance(across) * 1.6f, row - rowIndex);
                    const float d = glm::length(p);
                    const float edge = Smooth(0.55f, 0.75f, d);
                    c = glm::mix(glm::mix(color, pale, 0.35f * (1.0f - d)), dark, edge * 0.8f);
                    // Each scale is highest at the start of its row and falls away from there, so
                    // the next row seems to rise from under it.
                    h = 1.0f - d;
                    break;
                }
                case RopePattern::Arrows: {
                    // Pale chevrons pointing along the rope; the skin scrolls them forward.
                    const float side = WrapDistance(v * 2.0f);
                    // The band is shifted more the further it is from the line where `side` is 0,
                    // which bends a straight ring into a chevron. There are three along each
                    // repeat and two around the rope.
                    const float band = 1.0f - Smooth(0.09f, 0.15f, WrapDistance(u * 3.0f - side * 1.2f));
                    c = glm::mix(c, glm::mix(pale, glm::vec3(1.0f), 0.4f), band);
                    h = glm::mix(h, 0.9f, band);
                    break;
                }
                case RopePattern::Chain: {
                    // Interlocking oval links, bright on a dark core.
                    const float link = std::floor(u * 4.0f);
                    // Position within the link measured from its middle. The factor stretches the
                    // distance along the rope, which shapes the oval, and every other link is
                    // turned an eighth of the way round.
                    const glm::vec2 p((u * 4.0f - link - 0.5f) * 1.4f,
                                      WrapDistance(v * 2.0f + 0.25f * (static_cast<int>(link) % 2)) * 2.0f);
                    // Measures how far the texel is from the outline at 0.45, not from the centre,
                    // so the link comes out hollow.
                    const float ring = 1.0f - Smooth(0.07f, 0.12f, std::abs(glm::length(p) - 0.45f));
                    c = glm::mix(color * 0.3f, glm::mix(color, pale, 0.4f), ring);
                    h = ring;
                    break;
                }
                case RopePattern::Pulse: {
                    // Dim, with glowing rings slanting round it; both maps scroll.
                    c = color * (0.3f + 0.1f * strand);
                    // The ring moves on by one whole turn around and two along each repeat, so it
                    // slants and still meets itself at both seams.
                    const float ring = 1.0f - Smooth(0.04f, 0.16f, WrapDistance(2.0f * u + v));
                    emission.at(x, y) =
                        glm::vec4(glm::mix(color, glm::vec3(1.0f), 0.45f) * ring, 1.0f);
                    c = glm::mix(c, pale, ring * 0.7f);
                    break;
                }
                case RopePattern::Galaxy: {
                    // A night-dark rope with clouds of its colour and sparkling stars.
                    const float cloud = TiledNoise(u * 8.0f, v * 4.0f, 8, 41u);
                    c = glm::mix(glm::vec3(0.03f, 0.03f, 0.08f), color * 0.5f, cloud * 0.8f);
                    // Decided texel by texel, so a star is a single bright texel with a hard edge.
                    // Raising the limit makes stars rarer.
                    const float star = Random01(x, y, 43u) > 0.965f ? 1.0f : 0.0f;
                    // Cubing the cloud leaves the glow in its thickest parts only. Stars are added
                    // in white, whatever colour the rope has.
                    emission.at(x, y) = glm::vec4(
                        color * std::pow(cloud, 3.0f) * 0.9f + glm::vec3(star), 1.0f);
                    h = cloud * 0.5f;
                    break;
                }
            }
            // The colour's own mark, so that colours alike to some eyes still differ.
            if (style.mark == RopeMark::Bands) {
                const float band = 1.0f - Smooth(0.025f, 0.05f, WrapDistance(u * 2.0f));
                c = glm::mix(c, glm::vec3(1.0f), band * 0.75f);
                h = glm::mix(h, 0.3f, band);
            } else if (style.mark == RopeMark::Spiral) {
                // u is subtracted here but added in strandPhase, which makes the thread wind
                // against the strands and stand out from them.
                const float spiral = 1.0f - Smooth(0.035f, 0.07f, WrapDistance(v - 1.0f * u));
                c = glm::mix(c, dark * 0.5f, spiral * 0.85f);
                h = glm::mix(h, 0.2f, spiral);
            }
            base.at(x, y) = glm::vec4(c, 1.0f);
            heights[static_cast<size_t>(y) * kRopeAlong + x] = h;
        }
    }
    return {std::move(base), std::move(emission), std::move(heights)};
}

// What a surface paints: its colours and the heights its normal map comes from, and the bytes of
// both its maps.
struct SurfacePicture {
    Canvas base;
    std::vector<float> heights;
    // Filled a row at a time as the colours are painted, so no separate pass over the whole canvas
    // is needed at the end.
    std::vector<uint8_t> baseRgba;
    std::vector<uint8_t> normalRgba;
};
// Paints row y of a surface's colours and heights.
using SurfaceRowPainter = void (*)(SurfacePicture&, int y);

// Rows a loading frame paints ahead of a surface or a background: a fraction of a millisecond
// here, small enough for a phone's loading frame too.
constexpr int kSurfaceBandRows = 16;
constexpr int kBackgroundBandRows = 4;

// A surface's two maps, painted from one picture a band of rows at a time (Texture::PaintAhead),
// or whole when the first of them is read: its colours and heights row by row, then its normal
// map row by row, which needs every height.
SurfaceMaps PaintedSurface(const std::string& name, int size, float bumpiness,
                           SurfaceRowPainter paintRow) {
    const size_t texels = static_cast<size_t>(size) * size;
    // Held by a shared pointer that the closures of both textures copy, so the picture lives as
    // long as either may still need it.
    auto picture = std::make_shared<BandedPicture<SurfacePicture>>(
        SurfacePicture{Canvas(size, size), std::vector<float>(texels),
                       std::vector<uint8_t>(texels * 4), std::vector<uint8_t>(texels * 4)},
        2 * size, kSurfaceBandRows, [size, bumpiness, paintRow](SurfacePicture& surface, int row) {
            // Steps 0 to size - 1 paint colours and heights, and steps size to 2 * size - 1 make
            // the normal map. For the board, step 256 is row 0 of the normals, and by then all 256
            // rows of heights are there.
            if (row < size) {
                paintRow(surface, row);
                surface.base.RowsToPixels(row, row + 1, surface.baseRgba);
            } else {
                NormalMapRow(size, size, surface.heights, bumpiness, row - size, surface.normalRgba);
            }
        });
    // Both textures get this same closure, so whichever is painted ahead moves the one shared
    // picture on, and no row is painted twice.
    const auto paintBand = [picture] { return picture->PaintBand(); };
    // Each map is read once (the texture keeps its pixels), so its bytes are handed over.
    return {Texture::Painted(
                name + "/Base", size, size,
                [picture] { return std::move(picture->Whole().baseRgba); }, paintBand),
            Texture::Painted(
                name + "/Normal", size, size,
                [picture] { return std::move(picture->Whole().normalRgba); }, paintBand)};
}

// The row painters index the heights by these sizes, so MakeBoardMaps and MakeMetalMaps must pass
// the same constant that their painter uses.
constexpr int kBoardSize = 256;
constexpr int kMetalSize = 64;

}  // namespace

// The texture names carry both the pattern and the colour, as in "Rope/Candy/Red/Base", because
// either one changes the pixels.
RopeMaps MakeRopeMaps(RopePattern pattern, const RopeColorStyle& style) {
    const std::string prefix =
        std::string("Rope/") + RopePatternName(pattern) + "/" + std::string(style.name);
    // The closure copies the pattern and the style, so it does not depend on the caller's objects
    // when it runs. All the maps below read this one picture.
    const auto picture =
        PaintOnce<RopePicture>([pattern, style] { return PaintRope(pattern, style); });
    RopeMaps maps;
    maps.base = Texture::Painted(prefix + "/Base", kRopeAlong, kRopeAround,
                                 [picture] { return picture().base.ToPixels(); });
    maps.normal = Texture::Painted(prefix + "/Normal", kRopeAlong, kRopeAround, [picture] {
        return NormalMapPixels(kRopeAlong, kRopeAround, picture().heights, 3.0f);
    });
    // For other patterns `emission` stays null, which is how RopeIcon tells that there is no glow
    // to add.
    if (RopePatternGlows(pattern)) {
        maps.emission = Texture::Painted(prefix + "/Emission", kRopeAlong, kRopeAround,
                                         [picture] { return picture().emission.ToPixels(); });
    }
    return maps;
}

namespace {

// Four planks of 64 rows each. The colour is mixed from the grain, then darkened by plank and at
// the joints.
void PaintBoardRow(SurfacePicture& board, int y) {
    constexpr int kSize = kBoardSize;
    const glm::vec3 light(0.93f, 0.80f, 0.62f), grain(0.80f, 0.62f, 0.43f);
    for (int x = 0; x < kSize; ++x) {
        const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
        // Planks run along x; rings of the grain wobble with low-frequency noise.
        const float plank = std::floor(v * 4.0f);
        // The plank number goes into the seed, so the grain breaks at a joint and does not run on
        // from one plank to the next.
        const float wobble = TiledNoise(u * 4.0f, v * 8.0f, 4, 3u + static_cast<uint32_t>(plank));
        // 28 radians across a plank make about four and a half rings. The wobble shifts them along
        // the plank, so they wander like grain.
        const float rings = 0.5f + 0.5f * std::sin((v * 4.0f - plank) * 28.0f + wobble * 9.0f);
        const float fine = TiledNoise(u * 64.0f, v * 8.0f, 64, 11u);
        // 0 on a joint and 1 away from it. A plank is 64 rows, so the next row is already 1/64,
        // about 0.016, away and past the limit: the joint is one row wide.
        const float seam = Smooth(0.0f, 0.012f, WrapDistance(v * 4.0f));
        const float t = std::clamp(rings * 0.55f + fine * 0.25f, 0.0f, 1.0f);
        glm::vec3 c = glm::mix(light, grain, t * 0.6f);
        // Depends on the plank number alone, so a whole plank gets one shade, up to 6% darker than
        // its neighbours.
        c *= 0.94f + 0.06f * Random01(static_cast<int>(plank), 0, 5u);
        c *= glm::mix(0.78f, 1.0f, seam);
        board.base.at(x, y) = glm::vec4(c, 1.0f);
        // The height drops to 0 on the joint, which cuts a groove there, while the rings only vary
        // the surface by a tenth.
        board.heights[static_cast<size_t>(y) * kSize + x] = seam * (0.9f + 0.1f * rings);
    }
}

}  // namespace

SurfaceMaps MakeBoardMaps() {
    return PaintedSurface("Board", kBoardSize, 2.0f, PaintBoardRow);
}

namespace {

void PaintMetalRow(SurfacePicture& metal, int y) {
    constexpr int kSize = kMetalSize;
    for (int x = 0; x < kSize; ++x) {
        // The noise moves half a step per texel in x and a whole step in y, so the grain is drawn
        // out along x like brush marks. It covers 32 steps across and 64 down, whole multiples of
        // its period of 32, so the texture tiles.
        const float brushed = TiledNoise(static_cast<float>(x) * 0.5f,
                                         static_cast<float>(y) * 8.0f / kSize * 8.0f, 32, 13u);
        metal.base.at(x, y) = glm::vec4(glm::vec3(0.72f + 0.12f * brushed), 1.0f);
        metal.heights[static_cast<size_t>(y) * kSize + x] = brushed;
    }
}

}  // namespace

SurfaceMaps MakeMetalMaps() {
    return PaintedSurface("Metal", kMetalSize, 0.6f, PaintMetalRow);
}

namespace {

// The height is 390 / 180, about 2.17 times the width. The painter scales v by 2.17 wherever it
// measures distance, which keeps circles round; change the size and that factor has to follow.
constexpr int kBackgroundWidth = 180, kBackgroundHeight = 390;

// Paints row y of a background.
void PaintBackgroundRow(BackgroundStyle style, int y, Canvas& canvas) {
    constexpr int kWidth = kBackgroundWidth, kHeight = kBackgroundHeight;
    struct Colors {
        glm::vec3 top, bottom, accent;
    };
    // In enum order, since the style's value picks the row. `style` must be one of the
    // enumerators, because the lookup has no fallback.
    static constexpr Colors kColors[kBackgroundCount] = {
        {{0.25f, 0.22f, 0.45f}, {0.55f, 0.42f, 0.62f}, {1.0f, 0.9f, 1.0f}},  // Dusk
        {{0.55f, 0.82f, 0.76f}, {0.86f, 0.95f, 0.86f}, {1.0f, 1.0f, 1.0f}},  // Mint
        {{0.98f, 0.58f, 0.42f}, {1.0f, 0.84f, 0.62f}, {1.0f, 0.95f, 0.8f}},  // Sunset
        {{0.04f, 0.06f, 0.16f}, {0.12f, 0.16f, 0.34f}, {1.0f, 1.0f, 0.9f}},  // Night
        {{0.05f, 0.35f, 0.55f}, {0.2f, 0.7f, 0.8f}, {0.85f, 1.0f, 1.0f}},    // Ocean
        {{0.98f, 0.8f, 0.88f}, {0.93f, 0.62f, 0.76f}, {1.0f, 1.0f, 1.0f}},   // Blossom
    };
    const auto [top, bottom, accent] = kColors[static_cast<int>(style)];
    for (int x = 0; x < kWidth; ++x) {
        const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
        glm::vec3 c = glm::mix(top, bottom, Smooth(0.0f, 1.0f, v));
        switch (style) {
            case BackgroundStyle::Dusk: {
                // Soft out-of-focus circles.
                for (int i = 0; i < 9; ++i) {
                    // Centre and radius come from the circle's number and a fixed seed, never from
                    // the row, so rows painted at different times agree on where each circle is.
                    const glm::vec2 centre(Random01(i, 1, 21u), Random01(i, 2, 21u));
                    const float r = 0.05f + 0.08f * Random01(i, 3, 21u);
                    const float d = glm::length(
                        (glm::vec2(u, v * 2.17f) - centre * glm::vec2(1.0f, 2.17f)));
                    // Each circle is mixed over the result so far, so places where several overlap
                    // grow brighter.
                    c = glm::mix(c, accent, 0.12f * (1.0f - Smooth(r * 0.7f, r, d)));
                }
                break;
            }
            case BackgroundStyle::Mint: {
                // With v scaled to match u, lines of equal sum run at 45 degrees, six stripes to a
                // width.
                const float stripe = Smooth(0.2f, 0.3f, WrapDistance((u + v * 2.17f) * 6.0f));
                c = glm::mix(c, accent, 0.10f * (1.0f - stripe));
                break;
            }
            case BackgroundStyle::Sunset: {
                // A glow round a point in the middle, 35% of the way down. It fades out 0.7 widths
                // away.
                const float d = glm::length(glm::vec2(u - 0.5f, (v - 0.35f) * 2.17f));
                c = glm::mix(c, accent, 0.55f * (1.0f - Smooth(0.0f, 0.7f, d)));
                break;
            }
            case BackgroundStyle::Night: {
                const float star = Random01(x, y, 31u);
                // The first number decides whether there is a star, the second, from another seed,
                // how bright it is, from half to full accent.
                if (star > 0.996f)
                    c = glm::mix(c, accent, 0.5f + 0.5f * Random01(x, y, 32u));
                break;
            }
            case BackgroundStyle::Ocean: {
                // Rolling wave crests.
                const float wave = std::sin(u * 18.0f + std::sin(v * 40.0f) * 1.5f) * 0.02f;
                const float crest = 1.0f - Smooth(0.0f, 0.06f, WrapDistance(v * 9.0f + wave * 9.0f));
                c = glm::mix(c, accent, 0.18f * crest);
                break;
            }
            case BackgroundStyle::Blossom: {
                // Scattered five-petal flowers.
                for (int i = 0; i < 14; ++i) {
                    const glm::vec2 centre(Random01(i, 4, 51u), Random01(i, 5, 51u));
                    const glm::vec2 d = glm::vec2(u, v * 2.17f) - centre * glm::vec2(1.0f, 2.17f);
                    const float r = 0.035f + 0.03f * Random01(i, 6, 51u);
                    // The outline's radius swings five times round the centre, between r * 0.5 in
                    // the notches and the full r at the petal tips.
                    const float petals = r * (0.75f + 0.25f * std::cos(5.0f * std::atan2(d.y, d.x)));
                    c = glm::mix(c, accent, 0.45f * (1.0f - Smooth(petals * 0.9f, petals, glm::length(d))));
                }
                break;
            }
        }
        canvas.at(x, y) = glm::vec4(c, 1.0f);
    }
}

}  // namespace

// Nothing is painted here. One step paints a row and converts it to bytes at once, so after step
// 389 the bytes are complete and are moved out to the texture.
std::shared_ptr<Texture> MakeBackground(BackgroundStyle style) {
    // What a background paints: its colours, and their bytes.
    struct Picture {
        Canvas canvas;
        std::vector<uint8_t> rgba;
    };
    auto picture = std::make_shared<BandedPicture<Picture>>(
        Picture{Canvas(kBackgroundWidth, kBackgroundHeight),
                std::vector<uint8_t>(static_cast<size_t>(kBackgroundWidth) * kBackgroundHeight * 4)},
        kBackgroundHeight, kBackgroundBandRows, [style](Picture& background, int y) {
            PaintBackgroundRow(style, y, background.canvas);
            background.canvas.RowsToPixels(y, y + 1, background.rgba);
        });
    auto texture = Texture::Painted(
        std::string("Background/") + BackgroundName(style), kBackgroundWidth, kBackgroundHeight,
        [picture] { return std::move(picture->Whole().rgba); },
        [picture] { return picture->PaintBand(); });
    // The top and bottom colours differ, so repeating the texture would let one edge bleed into
    // the other when it is filtered.
    texture->wrap = TextureWrap::Clamp;
    texture->filter = TextureFilter::Linear;
    return texture;
}

}  // namespace art
