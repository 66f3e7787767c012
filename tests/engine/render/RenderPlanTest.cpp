/*
 * Checks the plan the renderer builds for each frame, which is plain data and so can be examined
 * without drawing a pixel. The tests create cameras, lights and mesh renderers as game objects,
 * run a frame and read the passes, draw lists, light and overlay from the last plan. Where one
 * frame yields several plans, a recording backend collects them in the order they would be drawn.
 * Material sharing and the camera's conversions between screen and world are tested directly, with
 * no frame run.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/art/MeshBuilder.h"
#include "engine/render/art/Shapes.h"
#include "support/EngineFixture.h"

namespace {

using engine::BlendMode;
using engine::Camera;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::RenderPass;

// A box of side 1 around the origin, from -0.5 to 0.5 on each axis; the shadow bounds expected
// further down rest on that.
std::shared_ptr<engine::MeshData> Cube() {
    engine::art::MeshBuilder builder;
    engine::art::AddBox(builder, glm::vec3(1.0f));
    return builder.Build();
}

class RenderPlanTest : public testing_support::EngineFixture {
protected:
    engine::RenderSystem& renderer() { return engine.System<engine::RenderSystem>(); }
    // Every plan the renderer hands its backend from now on is appended to `plans`.
    void RecordPlans(std::vector<engine::FramePlan>& plans) {
        struct Recording final : engine::RenderBackend {
            // Points at the caller's vector, which must therefore outlive the last frame run with
            // this backend.
            std::vector<engine::FramePlan>* plans;
            // Stores a copy, so a recorded plan stays as it was when the renderer goes on to the
            // next.
            void Draw(const engine::FramePlan& plan) override { plans->push_back(plan); }
            bool ReadScreen(engine::Image&, std::string&) override { return false; }
        };
        auto backend = std::make_unique<Recording>();
        backend->plans = &plans;
        renderer().SetBackend(std::move(backend));
    }

    // The position must differ from lookAt, or normalize divides by zero, and the view must not
    // run straight up or down, where the up vector gives no sideways direction.
    Camera& MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 lookAt) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetRotation(
            glm::quatLookAtLH(glm::normalize(lookAt - position), glm::vec3(0, 1, 0)));
        return object.AddComponent<Camera>();
    }

    // Adds a renderer wearing the shared cube. A null material is allowed, for tests that set
    // their own list afterwards.
    MeshRenderer& MakeRenderer(const std::string& name, glm::vec3 position,
                               std::shared_ptr<Material> material, int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto& r = object.AddComponent<MeshRenderer>();
        r.mesh = cube;
        r.SetSharedMaterial(std::move(material));
        return r;
    }

    // Keeps the order of the draw list, so comparing names also checks the sorting.
    static std::vector<std::string> Names(const std::vector<engine::DrawItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.objectName);
        return names;
    }

    std::shared_ptr<engine::MeshData> cube = Cube();
    std::shared_ptr<Material> opaque = std::make_shared<Material>("opaque");
};

TEST_F(RenderPlanTest, CamerasSeeOnlyTheirLayersAndRenderTargetsDrawFirst) {
    Camera& main = MakeCamera("Main", {0, 5, -5}, {0, 0, 0});
    // Main sees all layers but 10 and Preview sees layer 10 alone, so each object can appear in
    // just one of the two passes.
    main.cullingMask = Camera::kEverything & ~Camera::LayerBit(10);
    Camera& preview = MakeCamera("Preview", {0, 2, -2}, {0, 0, 0});
    preview.cullingMask = Camera::LayerBit(10);
    preview.targetTexture = engine::Texture::RenderTarget("Preview", 256, 256);
    MakeRenderer("Board", {0, 0, 0}, opaque);
    MakeRenderer("PreviewRope", {0, 0, 0}, opaque, 10);
    MeshRenderer& off = MakeRenderer("SwitchedOff", {0, 0, 0}, opaque);
    // Two separate ways to hide an object: here the component is disabled, below the whole object
    // is inactive.
    off.SetEnabled(false);
    MakeRenderer("Hidden", {0, 0, 0}, opaque).gameObject().SetActive(false);
    RunFrames(1);

    const auto& passes = renderer().lastPlan().passes;
    ASSERT_EQ(passes.size(), 2u);
    // Preview was created second but comes first, so its texture is finished before a camera that
    // draws to the screen might show it.
    EXPECT_EQ(passes[0].cameraName, "Preview");
    EXPECT_EQ(passes[0].width, 256);
    EXPECT_EQ(Names(passes[0].opaque), std::vector<std::string>{"PreviewRope"});
    EXPECT_EQ(passes[1].cameraName, "Main");
    EXPECT_EQ(passes[1].width, engine::Screen::width());
    EXPECT_EQ(Names(passes[1].opaque), std::vector<std::string>{"Board"});
    EXPECT_EQ(Camera::main(), &main);

    off.SetEnabled(true);
    RunFrames(1);
    // Board and the renderer switched on again; the inactive object is still left out.
    EXPECT_EQ(renderer().lastPlan().passes[1].opaque.size(), 2u);
}

TEST_F(RenderPlanTest, TransparentDrawsGoBackToFrontAfterSortingOrder) {
    MakeCamera("Main", {0, 0, -10}, {0, 0, 0});
    auto glow = std::make_shared<Material>("glow");
    glow->blend = BlendMode::Transparent;
    MakeRenderer("Near", {0, 0, -2}, glow);
    MakeRenderer("Far", {0, 0, 5}, glow);
    MakeRenderer("Middle", {0, 0, 1}, glow);
    // At z = 8 this is the farthest from the camera at z = -10, 18 units against 15, 11 and 8. It
    // would be drawn first by distance alone, but its higher sorting order puts it last.
    MakeRenderer("OnTop", {0, 0, 8}, glow).sortingOrder = 1;
    MakeRenderer("Solid", {0, 0, 0}, opaque);
    RunFrames(1);
    const RenderPass& pass = renderer().lastPlan().passes.at(0);
    EXPECT_EQ(Names(pass.transparent),
              (std::vector<std::string>{"Far", "Middle", "Near", "OnTop"}));
    EXPECT_EQ(Names(pass.opaque), std::vector<std::string>{"Solid"});
    // Shadows are fitted around the opaque scene only.
    EXPECT_FALSE(pass.shadowBounds.empty);
    // Just the solid cube at the origin. Including the transparent ones, from z = -2 to z = 8,
    // would stretch the bounds to -2.5 and 8.5.
    EXPECT_NEAR(pass.shadowBounds.min.z, -0.5f, 1e-4f);
    EXPECT_NEAR(pass.shadowBounds.max.z, 0.5f, 1e-4f);
}

TEST_F(RenderPlanTest, SubMeshesWithoutAMaterialAreNotDrawn) {
    MakeCamera("Main", {0, 0, -10}, {0, 0, 0});
    engine::art::MeshBuilder builder;
    engine::art::AddBox(builder, glm::vec3(1.0f));
    // Closes the current sub-mesh, so the three boxes become sub-meshes 0, 1 and 2.
    builder.NextSubMesh();
    engine::art::AddBox(builder, glm::vec3(0.5f));
    builder.NextSubMesh();
    engine::art::AddBox(builder, glm::vec3(0.25f));
    MeshRenderer& r = MakeRenderer("Pin", {0, 0, 0}, nullptr);
    r.mesh = builder.Build();
    // The list is shorter than the mesh has sub-meshes: the second has a null entry and the third
    // has none, and neither may produce a draw.
    r.SetSharedMaterials({opaque, nullptr});  // third sub-mesh: no material at all
    RunFrames(1);
    const auto& items = renderer().lastPlan().passes.at(0).opaque;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].subMesh, 0u);
}

TEST_F(RenderPlanTest, MaterialInstanceIsOwnedByOneRendererAndSharedMaterialByAll) {
    auto rope = std::make_shared<Material>("Rope");
    MeshRenderer& a = MakeRenderer("A", {0, 0, 0}, rope);
    MeshRenderer& b = MakeRenderer("B", {0, 0, 0}, rope);

    // Scrolling a shared material moves it on every renderer that wears it.
    a.sharedMaterial()->SetTextureOffset(Material::BaseMapId(), {0.5f, 0.0f});
    EXPECT_EQ(b.sharedMaterial()->GetTextureOffset(Material::BaseMapId()), glm::vec2(0.5f, 0.0f));

    // An instance starts as a copy and changes alone.
    Material* instance = a.material();
    ASSERT_NE(instance, rope.get());
    EXPECT_EQ(a.material(), instance);  // made once
    EXPECT_EQ(instance->GetTextureOffset(Material::BaseMapId()), glm::vec2(0.5f, 0.0f));
    instance->color = {1, 0, 0, 1};
    // The red set on the instance reaches neither the original nor the other renderer.
    EXPECT_EQ(rope->color, glm::vec4(1.0f));
    EXPECT_EQ(b.sharedMaterial(), rope.get());

    // A property never set reads as neutral; ids are stable by name.
    EXPECT_EQ(Material::PropertyToID("_BaseMap"), Material::BaseMapId());
    EXPECT_NE(Material::BumpMapId(), Material::EmissionMapId());
    // An unset texture scale reads as 1, which leaves coordinates as they are, and an unset
    // texture reads as null.
    EXPECT_EQ(rope->GetTextureScale(Material::EmissionMapId()), glm::vec2(1.0f));
    EXPECT_EQ(rope->GetTexture(Material::EmissionMapId()), nullptr);

    // Giving the renderer a new shared material drops its instance.
    a.SetSharedMaterial(rope);
    EXPECT_EQ(a.sharedMaterial(), rope.get());
}

TEST_F(RenderPlanTest, CameraScreenPointsFollowTheLeftHandedWorld) {
    // Puts the middle of the screen at (270, 585), which the expectations below are measured
    // against.
    engine::Screen::SetSize(540, 1170);
    Camera& camera = MakeCamera("Main", {0, 0, -10}, {0, 0, 0});
    camera.fieldOfView = 60.0f;
    // Looking along +z, +x is to the right of the screen and +y up.
    const glm::vec3 right = camera.WorldToScreenPoint({1, 0, 0});
    const glm::vec3 up = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_GT(right.x, 270.0f);
    EXPECT_NEAR(right.y, 585.0f, 1e-3f);
    // Screen y grows downwards, so a point higher in the world has the smaller y.
    EXPECT_LT(up.y, 585.0f);
    // The z of a screen point is the distance along the view: from the camera at -10 to the point
    // at 0 is 10.
    EXPECT_NEAR(right.z, 10.0f, 1e-4f);

    // A screen point and its ray agree, at any depth.
    const glm::vec2 pixel(400.0f, 200.0f);
    const engine::Ray ray = camera.ScreenPointToRay(pixel);
    // The distance of 7 is arbitrary, since any point on the ray in front of the camera must
    // project back to the same pixel.
    const glm::vec3 onRay = ray.GetPoint(7.0f);
    const glm::vec3 back = camera.WorldToScreenPoint(onRay);
    EXPECT_NEAR(back.x, pixel.x, 1e-2f);
    EXPECT_NEAR(back.y, pixel.y, 1e-2f);
    const glm::vec3 atDepth = camera.ScreenToWorldPoint({pixel.x, pixel.y, 4.0f});
    EXPECT_NEAR(atDepth.z, -6.0f, 1e-3f);  // 4 in front of a camera at z = -10 looking along +z
    EXPECT_NEAR(camera.WorldToScreenPoint(atDepth).x, pixel.x, 1e-2f);
}

TEST_F(RenderPlanTest, TheFirstLightAndTheAmbientReachThePlan) {
    MakeCamera("Main", {0, 0, -10}, {0, 0, 0});
    GameObject& lightObject = GameObject::Create("Light");
    lightObject.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& light = lightObject.AddComponent<engine::Light>();
    light.shadowStrength = 3.0f;  // out of range: clamped
    renderer().settings().ambientSky = {0.1f, 0.2f, 0.3f};
    RunFrames(1);
    const engine::FramePlan& plan = renderer().lastPlan();
    ASSERT_TRUE(plan.light.present);
    EXPECT_NEAR(plan.light.direction.y, -1.0f, 1e-4f);  // pitched 90 degrees: straight down
    EXPECT_EQ(plan.light.shadowStrength, 1.0f);
    EXPECT_EQ(plan.ambientSky, glm::vec3(0.1f, 0.2f, 0.3f));
    lightObject.SetActive(false);
    RunFrames(1);
    // An inactive light leaves the plan altogether, not just its shadows.
    EXPECT_FALSE(renderer().lastPlan().light.present);
}

TEST_F(RenderPlanTest, OverlayQuadsAreDrawnOnceAndScreenshotsFailClearlyHeadless) {
    renderer().overlay().AddRect({10, 20}, {100, 50}, {1, 1, 1, 1});
    RunFrames(1);
    ASSERT_EQ(renderer().lastPlan().overlay.size(), 1u);
    // Corner 2 lies opposite the rectangle's origin: (10, 20) plus the size (100, 50) gives (110,
    // 70).
    EXPECT_EQ(renderer().lastPlan().overlay[0].corners[2], glm::vec2(110, 70));
    RunFrames(1);
    // Overlay quads last for one frame; whoever wants one to stay has to add it again each frame.
    EXPECT_TRUE(renderer().lastPlan().overlay.empty());

    engine::LogCapture log;
    // Both flags start as the opposite of what is expected, so they pass only if the callback
    // really sets them.
    bool called = false, worked = true;
    std::string message;
    // The callback holds references to the locals above, so it has to run before the test ends;
    // the frame below sees to that.
    renderer().RequestScreenshot(testing::TempDir() + "/headless.png",
                                 [&](bool ok, const std::string& m) {
                                     called = true;
                                     worked = ok;
                                     message = m;
                                 });
    RunFrames(1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(worked);
    EXPECT_NE(message.find("headless.png"), std::string::npos);
    // The failure is reported twice, to the caller through the callback and in the log.
    EXPECT_TRUE(log.Contains("draws no pixels"));
}

// A preparation is drawn once, out of sight, before the first frame that is looked at: every
// material on its own quad (opaque ones with the opaque draws, blended ones with the blended),
// every picture as a screen quad; the real frame follows it in the same render.
TEST_F(RenderPlanTest, APreparationIsDrawnOnceBeforeTheNextFrameLookedAt) {
    std::vector<engine::FramePlan> plans;
    RecordPlans(plans);
    auto wood = std::make_shared<engine::Material>("Wood");
    auto glow = std::make_shared<engine::Material>("Glow");
    // Additive counts as blended, so this material belongs in the transparent list.
    glow->blend = engine::BlendMode::Additive;
    auto picture = engine::Texture::FromPixels("Sky", 1, 1, {0, 0, 255, 255});

    // While nothing is presented the backend gets no plan, and the preparation must wait instead
    // of being used up.
    renderer().SetPresenting(false);
    // The first list holds materials, the second pictures.
    renderer().Prepare({{wood, glow}, {picture}});
    RunFrames(1);
    EXPECT_TRUE(plans.empty()) << "kept for a frame that is looked at";
    renderer().SetPresenting(true);
    RunFrames(1);
    // One frame, two plans: index 0 is the preparation and index 1 the real frame.
    ASSERT_EQ(plans.size(), 2u);
    const engine::RenderPass& pass = plans[0].passes.at(0);
    ASSERT_EQ(pass.opaque.size(), 1u);
    EXPECT_EQ(pass.opaque[0].material, wood);
    ASSERT_EQ(pass.transparent.size(), 1u);
    EXPECT_EQ(pass.transparent[0].material, glow);
    // The preparation carries a light with shadows although the scene has none, so that the shadow
    // pass is drawn as well.
    EXPECT_TRUE(plans[0].light.present && plans[0].light.shadows) << "the shadow pass too";
    ASSERT_EQ(plans[0].overlay.size(), 1u);
    EXPECT_EQ(plans[0].overlay[0].texture, picture);
    RunFrames(1);
    // One more frame adds just its own plan, 2 + 1 = 3.
    EXPECT_EQ(plans.size(), 3u) << "once";
}

// Preparations given together are drawn one a frame, oldest first, each before that frame's own
// plan: a loading screen that queues the level art a material at a time has the driver build one
// material's shaders a frame.
TEST_F(RenderPlanTest, PreparationsAreDrawnOneAFrameInTheirOrder) {
    std::vector<engine::FramePlan> plans;
    RecordPlans(plans);
    const auto wood = std::make_shared<engine::Material>("Wood");
    const auto metal = std::make_shared<engine::Material>("Metal");
    renderer().Prepare({{wood}, {}});
    renderer().Prepare({{metal}, {}});
    RunFrames(1);
    // The first frame draws the wood preparation and its own plan; metal stays queued.
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].passes.at(0).opaque.at(0).material, wood);
    // This test makes no camera, so the real plan may have no passes at all; if it has one, it
    // must not be a preparation's.
    EXPECT_TRUE(plans[1].passes.empty() || plans[1].passes[0].cameraName != "Preparation")
        << "then the frame itself";
    RunFrames(1);
    ASSERT_EQ(plans.size(), 4u);
    // Plans 0 and 1 came from the first frame, so index 2 is the second frame's preparation.
    EXPECT_EQ(plans[2].passes.at(0).opaque.at(0).material, metal);
    RunFrames(1);
    // With the queue empty the third frame adds a single plan, 4 + 1 = 5.
    EXPECT_EQ(plans.size(), 5u) << "nothing left to prepare";
}

}  // namespace
