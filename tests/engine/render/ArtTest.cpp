#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/RopePalette.h"
#include "engine/render/art/Shapes.h"
#include "engine/render/art/Textures.h"

namespace {

using engine::art::ArtLibrary;

// Every triangle must face the way its vertices' normals say (so back-face culling and lighting
// agree), index inside the mesh, and belong to exactly one sub-mesh; tangents must be usable.
void ExpectWellFormed(const std::string& name, const engine::MeshData& mesh) {
    SCOPED_TRACE(name);
    const size_t n = mesh.positions.size();
    ASSERT_GT(n, 0u);
    ASSERT_EQ(mesh.normals.size(), n);
    ASSERT_EQ(mesh.tangents.size(), n);
    ASSERT_EQ(mesh.uvs.size(), n);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    size_t covered = 0;
    for (size_t s = 0; s < mesh.SubMeshCount(); ++s) {
        const engine::SubMesh sub = mesh.GetSubMesh(s);
        EXPECT_EQ(sub.firstIndex, covered);
        covered += sub.indexCount;
    }
    EXPECT_EQ(covered, mesh.indices.size());
    size_t facingWrongWay = 0, triangles = 0;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        ASSERT_LT(std::max({a, b, c}), n);
        const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                          mesh.positions[c] - mesh.positions[a]);
        if (glm::length(face) < 1e-7f)
            continue;  // a sliver at a pole, whose facing is down to rounding
        ++triangles;
        const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (glm::dot(face, normal) <= 0.0f)
            ++facingWrongWay;
    }
    EXPECT_GT(triangles, 0u);
    EXPECT_EQ(facingWrongWay, 0u);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 t(mesh.tangents[i]);
        EXPECT_NEAR(glm::length(t), 1.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(t, mesh.normals[i]), 0.0f, 1e-3f);
        EXPECT_TRUE(mesh.tangents[i].w == 1.0f || mesh.tangents[i].w == -1.0f);
    }
}

TEST(ArtTest, EveryLibraryMeshIsWellFormed) {
    for (const char* name :
         {"Board", "Board/4x6", "Slot", "SlotHighlight", "SlotOutline", "Bolt", "Pin/Classic",
          "Pin/Peg", "Pin/Hex", "Pin/Crystal", "Pin/Spool", "Cube", "Sphere", "Plane", "Quad"}) {
        auto mesh = ArtLibrary::GetMesh(name);
        ASSERT_NE(mesh, nullptr) << name;
        ExpectWellFormed(name, *mesh);
    }
    // A rope-like tube bending over and under.
    engine::art::MeshBuilder builder;
    engine::art::AddTube(builder,
                         engine::art::SmoothPath({{-1, 0.3f, -2}, {0, 0.45f, -1}, {1, 0.3f, 0}}, 8),
                         0.07f, 12, 0.44f);
    ExpectWellFormed("tube", *builder.Build());
}

TEST(ArtTest, PinModelsHaveAColourBodyAndATrimAndDifferInShape) {
    std::vector<size_t> vertexCounts;
    for (const char* style : {"Classic", "Peg", "Hex", "Crystal", "Spool"}) {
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
        vertexCounts.push_back(mesh->VertexCount());
    }
    std::sort(vertexCounts.begin(), vertexCounts.end());
    EXPECT_EQ(std::unique(vertexCounts.begin(), vertexCounts.end()), vertexCounts.end());
}

TEST(ArtTest, LibraryGivesTheSameSharedPieceForTheSameNameAndNullForUnknownOnes) {
    EXPECT_EQ(ArtLibrary::GetMaterial("Rope/Plain/Red"), ArtLibrary::GetMaterial("Rope/Plain/7"));
    EXPECT_EQ(ArtLibrary::GetMesh("Slot"), ArtLibrary::GetMesh("Slot"));
    engine::LogCapture log;
    for (const char* name : {"Board/0x6", "Board/4xten", "Pin/Square", "Nothing"})
        EXPECT_EQ(ArtLibrary::GetMesh(name), nullptr) << name;
    for (const char* name : {"Rope/Plain/Grey", "Rope/Wavy/Red", "Rope/Plain/9", "Pin/-1"})
        EXPECT_EQ(ArtLibrary::GetMaterial(name), nullptr) << name;
    EXPECT_TRUE(log.Contains("no mesh named \"Pin/Square\""));
    EXPECT_TRUE(log.Contains("no material named \"Rope/Wavy/Red\""));
}

TEST(ArtTest, EveryRopeSkinComesInEveryColourWithItsMaps) {
    const int base = engine::Material::BaseMapId(), bump = engine::Material::BumpMapId(),
              emission = engine::Material::EmissionMapId();
    for (int p = 0; p < engine::art::kRopePatternCount; ++p) {
        const std::string pattern =
            engine::art::RopePatternName(static_cast<engine::art::RopePattern>(p));
        for (const auto& color : engine::art::RopeColors()) {
            const std::string name = "Rope/" + pattern + "/" + std::string(color.name);
            auto m = ArtLibrary::GetMaterial(name);
            ASSERT_NE(m, nullptr) << name;
            EXPECT_NE(m->GetTexture(base), nullptr) << name;
            EXPECT_NE(m->GetTexture(bump), nullptr) << name;
            EXPECT_EQ(m->GetTexture(emission) != nullptr, pattern == "Glowing") << name;
        }
    }
}

// Rope textures repeat along and around the rope: the last column must lead into the first as
// smoothly as neighbouring columns do, or a seam shows every repeat.
TEST(ArtTest, RopeMapsTileWithoutASeam) {
    for (int p = 0; p < engine::art::kRopePatternCount; ++p) {
        const auto maps = engine::art::MakeRopeMaps(static_cast<engine::art::RopePattern>(p),
                                                    engine::art::RopeColorAt(7));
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
        SCOPED_TRACE(engine::art::RopePatternName(static_cast<engine::art::RopePattern>(p)));
        EXPECT_LE(wrapJump / t.height(), innerJump);
    }
}

TEST(ArtTest, FlatHeightGivesAFlatNormalMap) {
    auto map = engine::art::NormalMapFromHeight("flat", 4, 4, std::vector<float>(16, 0.5f), 3.0f);
    for (size_t i = 0; i < map->pixels().size(); i += 4) {
        EXPECT_EQ(map->pixels()[i], 128);
        EXPECT_EQ(map->pixels()[i + 1], 128);
        EXPECT_EQ(map->pixels()[i + 2], 255);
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

TEST(ArtTest, RopeColoursStayApartForColourBlindPlayers) {
    constexpr float kProtan[3][3] = {{0.152286f, 1.052583f, -0.204868f},
                                     {0.114503f, 0.786281f, 0.099216f},
                                     {-0.003882f, -0.048116f, 1.051998f}};
    constexpr float kDeutan[3][3] = {{0.367322f, 0.860646f, -0.227968f},
                                     {0.280085f, 0.672501f, 0.047413f},
                                     {-0.011820f, 0.042940f, 0.968881f}};
    constexpr float kTritan[3][3] = {{1.255528f, -0.076749f, -0.178779f},
                                     {-0.078411f, 0.930809f, 0.147602f},
                                     {0.004733f, 0.691367f, 0.303900f}};
    // Colours closer than this (CIE76 distance) under a simulated deficiency count as alike.
    constexpr float kAlike = 20.0f;
    const auto& colors = engine::art::RopeColors();
    float darkest = 100.0f, lightest = 0.0f;
    for (size_t i = 0; i < colors.size(); ++i) {
        const float lightness = Lab(Linear(colors[i].color)).x;
        darkest = std::min(darkest, lightness);
        lightest = std::max(lightest, lightness);
        for (size_t j = i + 1; j < colors.size(); ++j) {
            SCOPED_TRACE(std::string(colors[i].name) + " / " + std::string(colors[j].name));
            const glm::vec3 a = Linear(colors[i].color), b = Linear(colors[j].color);
            EXPECT_GT(glm::length(Lab(a) - Lab(b)), 25.0f);  // clearly apart to typical eyes
            for (const auto* m : {kProtan, kDeutan, kTritan}) {
                if (glm::length(Lab(Simulate(a, m)) - Lab(Simulate(b, m))) < kAlike) {
                    EXPECT_NE(colors[i].mark, colors[j].mark);
                }
            }
        }
    }
    // Lightness alone already separates the set from dark to light.
    EXPECT_LT(darkest, 40.0f);
    EXPECT_GT(lightest, 85.0f);
}

}  // namespace
