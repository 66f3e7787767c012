/*
 * Checks the art made in code: library meshes and a tube must be well formed, and a level height
 * field must give a level normal map. Names the engine does not know go to registered makers, and
 * the library keeps what they return, so repeated requests share one object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/MeshBuilder.h"
#include "engine/render/art/Shapes.h"
#include "engine/render/art/Sprites.h"
#include "support/MeshChecks.h"

namespace {

using engine::art::ArtLibrary;

TEST(ArtTest, EveryLibraryMeshIsWellFormed) {
    for (const char* name : {"Cube", "Sphere", "Plane", "Quad"}) {
        auto mesh = ArtLibrary::GetMesh(name);
        ASSERT_NE(mesh, nullptr) << name;
        testing_support::ExpectWellFormed(name, *mesh);
    }
    // A rope-like tube bending over and under.
    engine::art::MeshBuilder builder;
    engine::art::AddTube(builder,
                         engine::art::SmoothPath({{-1, 0.3f, -2}, {0, 0.45f, -1}, {1, 0.3f, 0}}, 8),
                         0.07f, 12, 0.44f);
    testing_support::ExpectWellFormed("tube", *builder.Build());
}

// A game's makers are asked for what the engine does not make; what they make is shared like the
// engine's own, and what nobody makes is null with one error naming it.
TEST(ArtTest, RegisteredMakersFillInNamesTheEngineDoesNotKnow) {
    // Static because the registration outlives the test, and so that the lambda can count without
    // a capture.
    static int made = 0;
    static const engine::art::ArtRegistration registration({
        [](std::string_view name) -> std::shared_ptr<const engine::MeshData> {
            if (name != "Test/Crate")
                return nullptr;
            ++made;
            return ArtLibrary::GetMesh("Cube");
        },
        nullptr,
        nullptr,
        nullptr,
    });
    ArtLibrary::Clear();
    // After Clear nothing made earlier is cached, so the count starts from zero even when the test
    // is run again in the same process.
    made = 0;
    EXPECT_EQ(ArtLibrary::GetMesh("Test/Crate"), ArtLibrary::GetMesh("Cube"));
    EXPECT_EQ(ArtLibrary::GetMesh("Test/Crate"), ArtLibrary::GetMesh("Test/Crate"));
    // Three requests for the crate, one call to the maker.
    EXPECT_EQ(made, 1);
    engine::LogCapture log;
    EXPECT_EQ(ArtLibrary::GetMesh("Test/Nothing"), nullptr);
    EXPECT_EQ(ArtLibrary::GetMaterial("Test/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("no mesh named \"Test/Nothing\""));
    EXPECT_TRUE(log.Contains("no material named \"Test/Nothing\""));
    EXPECT_NE(ArtLibrary::GetMaterial("Particle/Spark"), nullptr);
    EXPECT_NE(ArtLibrary::GetTexture("Sprite/Ring"), nullptr);
}

TEST(ArtTest, FlatHeightGivesAFlatNormalMap) {
    auto map = engine::art::NormalMapFromHeight("flat", 4, 4, std::vector<float>(16, 0.5f), 3.0f);
    // Four bytes a pixel. A normal pointing straight out is (0, 0, 1); mapping -1..1 to 0..255
    // turns 0 into 127.5, rounded to 128, and 1 into 255.
    for (size_t i = 0; i < map->pixels().size(); i += 4) {
        EXPECT_EQ(map->pixels()[i], 128);
        EXPECT_EQ(map->pixels()[i + 1], 128);
        EXPECT_EQ(map->pixels()[i + 2], 255);
    }
}

}  // namespace
