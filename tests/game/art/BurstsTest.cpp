/*
 * Plays the confetti and untangle bursts on real emitters, stepping the engine and reading
 * particle positions or liveness. It checks the confetti's flight, colour count and material, then
 * that the shorter burst has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/art/ArtLibrary.h"
#include "game/art/Bursts.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleEmitter;

class BurstsTest : public testing_support::EngineFixture {};

TEST_F(BurstsTest, ConfettiFallsBackDownAndTheUntangleBurstIsGoneInHalfASecond) {
    GameObject& object = GameObject::Create("Effects");
    auto& confetti = object.AddComponent<ParticleEmitter>();
    // A fixed seed makes the random throw repeatable, so the height checks cannot pass or fail by
    // chance.
    confetti.Seed(3);
    confetti.burst = art::ConfettiBurst();
    confetti.Play();
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        for (const auto& p : confetti.particles()) highest = std::max(highest, p.position.y);
    }
    EXPECT_GT(highest, 1.0f);  // thrown up over the board
    // Starts above any real height. If no particle were left, it would stay at 1e9 and the next
    // check would fail, so that check also needs live confetti.
    float lowest = 1e9f;
    for (const auto& p : confetti.particles()) lowest = std::min(lowest, p.position.y);
    EXPECT_LT(lowest, highest);  // and on the way down after a second
    EXPECT_EQ(confetti.burst.colors.size(), 9u);
    EXPECT_EQ(object.GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              engine::art::ArtLibrary::GetMaterial("Particle/Flake").get());

    GameObject& other = GameObject::Create("Sparks");
    auto& sparks = other.AddComponent<ParticleEmitter>();
    sparks.burst = art::UntangleBurst({1, 0, 0});
    sparks.Play();
    EXPECT_TRUE(sparks.isAlive());
    RunSeconds(0.6);
    EXPECT_FALSE(sparks.isAlive());
}

}  // namespace
