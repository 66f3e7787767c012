/*
 * Checks how JSON templates turn into render and audio components on a tree of game objects. Make
 * parses a JSON string, wraps it in a template called pieces/Test and instantiates it, and the
 * tests then look components up on the returned root or on its named children. One test reads
 * valid values back field by field. The other gives wrong names and expects both a logged message
 * for the bad fields and components that still exist.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/art/ArtLibrary.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class RenderTemplateTest : public testing_support::EngineFixture {
protected:
    GameObject& Make(const char* json) {
        // The fixture holds the template, so it outlives this call and is still there while the
        // test uses the instantiated objects. A second call in the same test replaces it.
        made = engine::Template(
            "pieces/Test", std::make_shared<const nlohmann::json>(nlohmann::json::parse(json)));
        return engine::Instantiate(*made);
    }
    std::optional<engine::Template> made;
};

TEST_F(RenderTemplateTest, TemplatesDescribeCamerasLightsPiecesAndEffects) {
    GameObject& root = Make(R"({
        "name": "Level", "components": [
            {"type": "Camera", "fieldOfView": 42, "cullingMask": [0, 5], "clearFlags": "DepthOnly"},
            {"type": "Light", "intensity": 0.7, "shadowStrength": 0.5}
        ],
        "children": [
            {"name": "Piece", "layer": 10, "components": [
                {"type": "MeshRenderer", "mesh": "Sphere", "materials": ["Particle/Spark", "Particle/Flake"],
                 "castShadows": false}]},
            {"name": "Confetti", "components": [
                {"type": "ParticleEmitter", "count": 12, "shape": "Flake",
                 "colors": [{"color": "#ff0000"}, {"color": [0, 0, 1]}]}]}
        ]})");
    const auto* camera = root.GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 42.0f);
    EXPECT_EQ(camera->cullingMask, engine::Camera::LayerBit(0) | engine::Camera::LayerBit(5));
    EXPECT_EQ(camera->clearFlags, engine::CameraClear::DepthOnly);
    EXPECT_EQ(root.GetComponent<engine::Light>()->intensity, 0.7f);

    const auto* piece =
        root.transform().Find("Piece")->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->mesh, engine::art::ArtLibrary::GetMesh("Sphere"));
    ASSERT_EQ(piece->sharedMaterials().size(), 2u);
    EXPECT_EQ(piece->sharedMaterials()[0], engine::art::ArtLibrary::GetMaterial("Particle/Spark"));
    EXPECT_FALSE(piece->castShadows);
    EXPECT_EQ(piece->gameObject().layer(), 10);

    const auto* confetti =
        root.transform().Find("Confetti")->gameObject().GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->burst.count, 12);
    EXPECT_EQ(confetti->burst.shape, engine::ParticleShape::Flake);
    ASSERT_EQ(confetti->burst.colors.size(), 2u);
    // The first colour is a hex string without alpha: ff becomes 1, each 00 becomes 0, and alpha
    // is filled in as 1.
    EXPECT_EQ(confetti->burst.colors[0], glm::vec4(1, 0, 0, 1));
}

TEST_F(RenderTemplateTest, UnknownArtAndSoundsAreReportedWithTheirPlaceInTheTemplate) {
    // The capture has to exist before Make, because the messages are logged during that call.
    engine::LogCapture log;
    GameObject& root = Make(R"({
        "name": "Broken", "components": [
            {"type": "MeshRenderer", "mesh": "Shape/Square", "materials": ["Paint/Wavy"]},
            {"type": "Camera", "clearFlags": "Sometimes"},
            {"type": "AudioSource", "clip": "Sounds/Nothing", "volume": 4}
        ]})");
    // Each message gives the template's name and then the path to the field, counted from zero:
    // /components/0 is the MeshRenderer and /components/2 the AudioSource.
    EXPECT_TRUE(log.Contains("pieces/Test: /components/0/mesh: expected the name of a mesh"));
    EXPECT_TRUE(log.Contains("pieces/Test: /components/0/materials: expected names of materials"));
    EXPECT_TRUE(log.Contains("pieces/Test: /components/1/clearFlags: expected SolidColor"));
    EXPECT_TRUE(log.Contains("pieces/Test: /components/2/clip: expected the name of a sound"));
    // What could be read still is.
    const auto* source = root.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, nullptr);
    // The template asks for a volume of 4 and the source reports 1.
    EXPECT_EQ(source->volume(), 1.0f);
}

}  // namespace
