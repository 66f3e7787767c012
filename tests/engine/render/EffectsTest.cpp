/*
 * Runs particle bursts through simulated frames and watches the emitter, the mesh it feeds to a
 * MeshRenderer and the pool that recycles finished effects. Play creates the particles at once;
 * later frames move them, rebuild the mesh and let them expire. An emitter told to deactivate its
 * object when done is what makes that object free for the pool again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/EffectPool.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/art/ArtLibrary.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleEmitter;

class EffectsTest : public testing_support::EngineFixture {};

TEST_F(EffectsTest, BurstLivesItsLifetimeFallsAndDrawsAQuadPerParticle) {
    GameObject& object = GameObject::Create("Burst");
    object.transform().SetPosition({1, 2, 3});
    auto& emitter = object.AddComponent<ParticleEmitter>();
    emitter.Seed(1);
    emitter.burst.count = 25;
    // Equal minimum and maximum take the chance out of the burst: every particle lives 0.5 s and
    // starts at rest, so gravity alone moves it.
    emitter.burst.lifetimeMin = emitter.burst.lifetimeMax = 0.5f;
    emitter.burst.speedMin = emitter.burst.speedMax = 0.0f;
    emitter.Play();
    ASSERT_EQ(emitter.particles().size(), 25u);
    EXPECT_EQ(emitter.particles()[0].position, glm::vec3(1, 2, 3));

    RunFrames(6);                                        // 0.1 s
    EXPECT_LT(emitter.particles()[0].position.y, 2.0f);  // gravity
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Particle positions are already in world space, so the object's transform must not be applied
    // to them again.
    EXPECT_TRUE(renderer->worldSpace);
    // Four corners and two triangles a particle: 100 positions and 150 indices.
    EXPECT_EQ(renderer->mesh->positions.size(), 25u * 4);
    EXPECT_EQ(renderer->mesh->indices.size(), 25u * 6);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);

    // With the 0.1 s above this makes 0.55 s, just past the lifetime of 0.5 s.
    RunSeconds(0.45);
    EXPECT_FALSE(emitter.isAlive());
    EXPECT_TRUE(renderer->mesh->indices.empty());
    EXPECT_TRUE(object.activeSelf());  // stays active unless asked to free itself
}

TEST_F(EffectsTest, PoolReusesAFinishedEffectAndMakesMoreOnlyWhenAllAreBusy) {
    int made = 0;
    engine::EffectPool pool([&](engine::Transform* parent) -> GameObject& {
        ++made;
        GameObject& object = GameObject::Create("Untangle Burst", parent);
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.playOnEnable = true;
        // Without this the object would stay active after its burst and the pool would go on
        // counting it as busy.
        emitter.deactivateWhenDone = true;
        emitter.burst.count = 10;
        emitter.burst.lifetimeMin = emitter.burst.lifetimeMax = 0.3f;
        return object;
    });
    GameObject& first = pool.Spawn({0, 0, 0});
    GameObject& second = pool.Spawn({2, 0, 0});
    // The first effect is still playing, so the second spawn has to make a new one.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(made, 2);
    // The burst plays where it was spawned, once.
    const auto& particles = second.GetComponent<ParticleEmitter>()->particles();
    ASSERT_EQ(particles.size(), 10u);
    EXPECT_EQ(particles[0].position, glm::vec3(2, 0, 0));
    EXPECT_EQ(pool.activeCount(), 2u);

    // Longer than the 0.3 s lifetime, so both effects have finished and switched themselves off.
    RunSeconds(0.4);
    EXPECT_EQ(pool.activeCount(), 0u);
    GameObject& again = pool.Spawn({5, 0, 0});
    EXPECT_EQ(made, 2);
    // Which of the two free effects is handed out is left open.
    EXPECT_TRUE(&again == &first || &again == &second);
    EXPECT_EQ(again.GetComponent<ParticleEmitter>()->particles().size(), 10u);

    // Releasing frees an effect at once, particles and all.
    pool.Release(again);
    EXPECT_EQ(pool.activeCount(), 0u);
    EXPECT_TRUE(again.GetComponent<ParticleEmitter>()->particles().empty());

    // Someone else destroying a pooled effect just takes it out of the pool.
    engine::Destroy(&again);
    // Gives the destruction a frame to take effect before the size is read; of the two effects
    // made, one remains.
    RunFrames(1);
    EXPECT_EQ(pool.size(), 1u);
}

TEST_F(EffectsTest, FlakesAndSparksWearTheEngineParticleMaterials) {
    GameObject& flakes = GameObject::Create("Flakes");
    auto& flake = flakes.AddComponent<ParticleEmitter>();
    flake.burst.shape = engine::ParticleShape::Flake;
    flake.Play();
    GameObject& sparks = GameObject::Create("Sparks");
    // No shape is set here, so this one shows that the default is the spark.
    sparks.AddComponent<ParticleEmitter>().Play();
    RunFrames(1);
    EXPECT_EQ(flakes.GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              engine::art::ArtLibrary::GetMaterial("Particle/Flake").get());
    EXPECT_EQ(sparks.GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              engine::art::ArtLibrary::GetMaterial("Particle/Spark").get());
}

}  // namespace
