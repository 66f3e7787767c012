#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"
#include "engine/render/art/ArtLibrary.h"
#include "game/art/LevelArt.h"
#include "game/art/PinModels.h"
#include "game/art/RopePalette.h"
#include "game/art/Textures.h"
#include "support/MeshChecks.h"

namespace {

using engine::art::ArtLibrary;

TEST(GameArtTest, EveryBoardMeshIsWellFormed) {
    std::vector<std::string> names = {"Board", "Board/4x6", "Slot", "SlotHighlight",
                                      "SlotOutline", "Bolt"};
    for (int s = 0; s < art::kPinStyleCount; ++s)
        names.push_back(std::string("Pin/") + art::PinStyleName(static_cast<art::PinStyle>(s)));
    for (const std::string& name : names) {
        auto mesh = ArtLibrary::GetMesh(name);
        ASSERT_NE(mesh, nullptr) << name;
        testing_support::ExpectWellFormed(name, *mesh);
    }
}

TEST(GameArtTest, PinModelsHaveAColourBodyAndATrimAndDifferInShape) {
    // Told apart by their vertex count, height and width together.
    std::vector<std::tuple<size_t, int, int>> shapes;
    for (int s = 0; s < art::kPinStyleCount; ++s) {
        const char* style = art::PinStyleName(static_cast<art::PinStyle>(s));
        auto mesh = ArtLibrary::GetMesh(std::string("Pin/") + style);
        ASSERT_EQ(mesh->SubMeshCount(), 2u) << style;
        float top = 0.0f, widest = 0.0f;
        for (const glm::vec3& p : mesh->positions) {
            top = std::max(top, p.y);
            widest = std::max(widest, std::hypot(p.x, p.z));
        }
        // Pin-sized: the rope point is about 0.35 up; nothing wider than a slot.
        EXPECT_GT(top, 0.3f) << style;
        EXPECT_LT(top, 0.45f) << style;
        EXPECT_LT(widest, 0.26f) << style;
        shapes.emplace_back(mesh->VertexCount(), static_cast<int>(std::round(top * 100.0f)),
                            static_cast<int>(std::round(widest * 100.0f)));
    }
    std::sort(shapes.begin(), shapes.end());
    EXPECT_EQ(std::unique(shapes.begin(), shapes.end()), shapes.end());
}

TEST(GameArtTest, AColourByNumberIsTheSameMaterialAndUnknownNamesGiveNull) {
    EXPECT_EQ(ArtLibrary::GetMaterial("Rope/Plain/Red"), ArtLibrary::GetMaterial("Rope/Plain/7"));
    EXPECT_EQ(ArtLibrary::GetMesh("Slot"), ArtLibrary::GetMesh("Slot"));
    engine::LogCapture log;
    for (const char* name : {"Board/0x6", "Board/4xten", "Pin/Square"})
        EXPECT_EQ(ArtLibrary::GetMesh(name), nullptr) << name;
    for (const char* name : {"Rope/Plain/Grey", "Rope/Wavy/Red", "Rope/Plain/9", "Pin/-1"})
        EXPECT_EQ(ArtLibrary::GetMaterial(name), nullptr) << name;
    EXPECT_TRUE(log.Contains("no mesh named \"Pin/Square\""));
    EXPECT_TRUE(log.Contains("no material named \"Rope/Wavy/Red\""));
}

TEST(GameArtTest, EveryRopeSkinComesInEveryColourWithItsMaps) {
    const int base = engine::Material::BaseMapId(), bump = engine::Material::BumpMapId(),
              emission = engine::Material::EmissionMapId();
    for (int p = 0; p < art::kRopePatternCount; ++p) {
        const std::string pattern = art::RopePatternName(static_cast<art::RopePattern>(p));
        for (const auto& color : art::RopeColors()) {
            const std::string name = "Rope/" + pattern + "/" + std::string(color.name);
            auto m = ArtLibrary::GetMaterial(name);
            ASSERT_NE(m, nullptr) << name;
            EXPECT_NE(m->GetTexture(base), nullptr) << name;
            EXPECT_NE(m->GetTexture(bump), nullptr) << name;
            EXPECT_EQ(m->GetTexture(emission) != nullptr,
                      art::RopePatternGlows(static_cast<art::RopePattern>(p)))
                << name;
        }
    }
}

// Level art is painted when the renderer first reads it, so that a headless run, which never
// draws, paints none of it; both maps of a surface come from one painting of its picture.
TEST(GameArtTest, LevelArtIsPaintedOnlyWhenItsPixelsAreRead) {
    const art::SurfaceMaps board = art::MakeBoardMaps();
    const auto background = art::MakeBackground(art::BackgroundStyle::Night);
    const art::RopeMaps rope = art::MakeRopeMaps(art::RopePattern::Glowing, art::RopeColorAt(3));
    for (const engine::Texture* t : {board.base.get(), board.normal.get(), background.get(),
                                     rope.base.get(), rope.normal.get(), rope.emission.get()}) {
        EXPECT_FALSE(t->painted()) << t->name();
    }
    EXPECT_EQ(board.normal->pixels().size(),
              size_t(board.normal->width()) * board.normal->height() * 4);
    EXPECT_FALSE(board.base->painted());
    EXPECT_EQ(board.base->pixels().size(), board.normal->pixels().size());
    // The wood is warm and opaque.
    const uint8_t* wood = board.base->pixels().data();
    EXPECT_GT(wood[0], wood[2]);
    EXPECT_EQ(wood[3], 255);
    EXPECT_EQ(background->pixels().size(), size_t(background->width()) * background->height() * 4);
}

// A loading screen paints the board and the backgrounds ahead a band of rows a frame: however
// many bands it takes, the maps come out exactly as painted in one go, and no band is most of one.
TEST(GameArtTest, LevelArtPaintedAheadInBandsIsTheSameAsPaintedWhole) {
    const auto bandsToPaint = [](const engine::Texture& texture) {
        int bands = 1;
        while (texture.PaintAhead()) ++bands;
        EXPECT_TRUE(texture.painted()) << texture.name();
        return bands;
    };
    const art::SurfaceMaps whole = art::MakeBoardMaps();
    const art::SurfaceMaps banded = art::MakeBoardMaps();
    // Both maps come from one picture: its colours and heights, then the normals.
    EXPECT_GE(bandsToPaint(*banded.base), 16);
    EXPECT_EQ(bandsToPaint(*banded.normal), 1) << "painted with the colours";
    EXPECT_TRUE(whole.base->pixels() == banded.base->pixels());
    EXPECT_TRUE(whole.normal->pixels() == banded.normal->pixels());
    for (int style = 0; style < art::kBackgroundCount; ++style) {
        const auto wholeBackground = art::MakeBackground(static_cast<art::BackgroundStyle>(style));
        const auto bandedBackground = art::MakeBackground(static_cast<art::BackgroundStyle>(style));
        EXPECT_GE(bandsToPaint(*bandedBackground), 16) << bandedBackground->name();
        EXPECT_TRUE(wholeBackground->pixels() == bandedBackground->pixels())
            << bandedBackground->name();
    }
}

// Everything the window prepares before the first level exists under the name it is asked for,
// so a renamed piece of art cannot quietly drop out of the preparation.
TEST(GameArtTest, TheLevelArtPreparationNamesArtThatExists) {
    engine::LogCapture log;
    const engine::RenderPreparation preparation = art::LevelArtPreparation();
    EXPECT_GE(preparation.materials.size(), 10u + 3 * art::RopeColors().size());
    for (const auto& material : preparation.materials) EXPECT_NE(material, nullptr);
    EXPECT_EQ(preparation.pictures.size(), size_t(art::kBackgroundCount));
    for (const auto& picture : preparation.pictures) EXPECT_NE(picture, nullptr);
    EXPECT_FALSE(log.Contains("no material named"));
}

// Rope textures repeat along and around the rope: the last column must lead into the first as
// smoothly as neighbouring columns do, or a seam shows every repeat.
TEST(GameArtTest, RopeMapsTileWithoutASeam) {
    for (int p = 0; p < art::kRopePatternCount; ++p) {
        const auto maps = art::MakeRopeMaps(static_cast<art::RopePattern>(p), art::RopeColorAt(7));
        const engine::Texture& t = *maps.base;
        auto pixel = [&](int x, int y) {
            const uint8_t* px = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
            return glm::vec3(px[0], px[1], px[2]);
        };
        double wrapJump = 0.0, innerJump = 0.0;
        for (int y = 0; y < t.height(); ++y) {
            wrapJump += glm::length(pixel(t.width() - 1, y) - pixel(0, y));
            for (int x = 0; x + 1 < t.width(); ++x)
                innerJump = std::max(
                    innerJump, static_cast<double>(glm::length(pixel(x, y) - pixel(x + 1, y))));
        }
        SCOPED_TRACE(art::RopePatternName(static_cast<art::RopePattern>(p)));
        EXPECT_LE(wrapJump / t.height(), innerJump);
    }
}

// --- The palette, checked the way a colour-blind player would see it ---

glm::vec3 Linear(glm::vec3 srgb) {
    auto f = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {f(srgb.x), f(srgb.y), f(srgb.z)};
}

glm::vec3 Lab(glm::vec3 linear) {
    const float x = (0.4124f * linear.x + 0.3576f * linear.y + 0.1805f * linear.z) / 0.95047f;
    const float y = 0.2126f * linear.x + 0.7152f * linear.y + 0.0722f * linear.z;
    const float z = (0.0193f * linear.x + 0.1192f * linear.y + 0.9505f * linear.z) / 1.08883f;
    auto f = [](float t) {
        return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f;
    };
    return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

// Full-strength dichromacy (Machado, Oliveira and Fernandes 2009), in linear RGB.
glm::vec3 Simulate(glm::vec3 linear, const float m[3][3]) {
    glm::vec3 out;
    for (int r = 0; r < 3; ++r)
        out[r] =
            std::clamp(m[r][0] * linear.x + m[r][1] * linear.y + m[r][2] * linear.z, 0.0f, 1.0f);
    return out;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005): the distance between two colours as eyes judge it, which
// the plain Lab distance overstates for blues and purples.
float DeltaE2000(glm::vec3 lab1, glm::vec3 lab2) {
    const auto rad = [](float degrees) {
        return degrees * 3.14159265f / 180.0f;
    };
    const auto deg = [](float radians) {
        return radians * 180.0f / 3.14159265f;
    };
    const float c1 = std::hypot(lab1.y, lab1.z), c2 = std::hypot(lab2.y, lab2.z);
    const float cMean7 = std::pow((c1 + c2) * 0.5f, 7.0f);
    const float g = 0.5f * (1.0f - std::sqrt(cMean7 / (cMean7 + std::pow(25.0f, 7.0f))));
    const float a1 = (1.0f + g) * lab1.y, a2 = (1.0f + g) * lab2.y;
    const float c1p = std::hypot(a1, lab1.z), c2p = std::hypot(a2, lab2.z);
    const auto hue = [&](float b, float a) {
        const float h = deg(std::atan2(b, a));
        return h < 0.0f ? h + 360.0f : h;
    };
    const float h1 = hue(lab1.z, a1), h2 = hue(lab2.z, a2);
    const float dL = lab2.x - lab1.x, dC = c2p - c1p;
    float dh = 0.0f;
    if (c1p * c2p != 0.0f) {
        dh = h2 - h1;
        dh += dh > 180.0f ? -360.0f : dh < -180.0f ? 360.0f : 0.0f;
    }
    const float dH = 2.0f * std::sqrt(c1p * c2p) * std::sin(rad(dh * 0.5f));
    const float lMean = (lab1.x + lab2.x) * 0.5f, cpMean = (c1p + c2p) * 0.5f;
    float hMean = h1 + h2;
    if (c1p * c2p != 0.0f) {
        hMean = std::abs(h1 - h2) <= 180.0f ? (h1 + h2) * 0.5f
                : h1 + h2 < 360.0f          ? (h1 + h2 + 360.0f) * 0.5f
                                            : (h1 + h2 - 360.0f) * 0.5f;
    }
    const float t =
        1.0f - 0.17f * std::cos(rad(hMean - 30.0f)) + 0.24f * std::cos(rad(2.0f * hMean)) +
        0.32f * std::cos(rad(3.0f * hMean + 6.0f)) - 0.20f * std::cos(rad(4.0f * hMean - 63.0f));
    const float rotation = 30.0f * std::exp(-std::pow((hMean - 275.0f) / 25.0f, 2.0f));
    const float cpMean7 = std::pow(cpMean, 7.0f);
    const float rc = 2.0f * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0f, 7.0f)));
    const float sl = 1.0f + 0.015f * (lMean - 50.0f) * (lMean - 50.0f) /
                                std::sqrt(20.0f + (lMean - 50.0f) * (lMean - 50.0f));
    const float sc = 1.0f + 0.045f * cpMean, sh = 1.0f + 0.015f * cpMean * t;
    const float rt = -std::sin(rad(2.0f * rotation)) * rc;
    return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) +
                     rt * (dC / sc) * (dH / sh));
}

// Also prints the table of distances kept in docs/rendering.md.
TEST(GameArtTest, RopeColoursStayApartForColourBlindPlayers) {
    constexpr float kProtan[3][3] = {{0.152286f, 1.052583f, -0.204868f},
                                     {0.114503f, 0.786281f, 0.099216f},
                                     {-0.003882f, -0.048116f, 1.051998f}};
    constexpr float kDeutan[3][3] = {{0.367322f, 0.860646f, -0.227968f},
                                     {0.280085f, 0.672501f, 0.047413f},
                                     {-0.011820f, 0.042940f, 0.968881f}};
    constexpr float kTritan[3][3] = {{1.255528f, -0.076749f, -0.178779f},
                                     {-0.078411f, 0.930809f, 0.147602f},
                                     {0.004733f, 0.691367f, 0.303900f}};
    // Clearly apart to typical eyes, even as a thin shaded tube on a phone.
    constexpr float kApart = 25.0f;
    // Closer than this under a simulated deficiency, two colours count as alike: their marks
    // must tell them apart.
    constexpr float kAlike = 12.0f;
    const auto& colors = art::RopeColors();
    float darkest = 100.0f, lightest = 0.0f;
    std::printf("| pair | typical | protanopia | deuteranopia | tritanopia | marks |\n");
    for (size_t i = 0; i < colors.size(); ++i) {
        const float lightness = Lab(Linear(colors[i].color)).x;
        darkest = std::min(darkest, lightness);
        lightest = std::max(lightest, lightness);
        for (size_t j = i + 1; j < colors.size(); ++j) {
            SCOPED_TRACE(std::string(colors[i].name) + " / " + std::string(colors[j].name));
            const glm::vec3 a = Linear(colors[i].color), b = Linear(colors[j].color);
            const float typical = DeltaE2000(Lab(a), Lab(b));
            EXPECT_GT(typical, kApart);
            float seen[3];
            int k = 0;
            for (const auto* m : {kProtan, kDeutan, kTritan}) {
                seen[k] = DeltaE2000(Lab(Simulate(a, m)), Lab(Simulate(b, m)));
                if (seen[k++] < kAlike) {
                    EXPECT_NE(colors[i].mark, colors[j].mark);
                }
            }
            std::printf("| %s / %s | %.1f | %.1f | %.1f | %.1f | %s |\n",
                        std::string(colors[i].name).c_str(), std::string(colors[j].name).c_str(),
                        typical, seen[0], seen[1], seen[2],
                        colors[i].mark == colors[j].mark ? "same" : "differ");
        }
    }
    // Lightness alone already separates the set from dark to light.
    EXPECT_LT(darkest, 40.0f);
    EXPECT_GT(lightest, 85.0f);
}

}  // namespace
