#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "game/features/coins/EffectsController.h"
#include "game/features/rope/RopeTrigger.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using play_testing::PlayFixture;

class RopeClearTest : public PlayFixture {};

// The tutorial won: its freed rope is seen to leave, drawn in after its flying pin, with both pins
// upright all the way (turned over, a pin shows the camera its underside), a burst where they
// meet, and all gone within the untangle's 0.85 s; then the confetti of the win.
TEST_F(RopeClearTest, AFreedRopeLeavesInAShortAnimationAndTheWinCelebrates) {
    Play(GameMode::Normal, 0);
    // The level may be gone by the end (nothing is kept of it but a handle).
    engine::Handle<RopeTrigger> freed;
    bool found = false;
    int shownWhileLeaving = 0;
    int leavingFrames = 0;
    float lowestUp = 1.0f;
    bool burst = false;
    const auto watch = [&] {
        if (!found) {
            for (RopeTrigger* rope : engine::FindObjectsOfType<RopeTrigger>()) {
                if (rope->IsCleared()) {
                    freed = rope;
                    found = true;
                }
            }
        }
        if (!freed || !freed->gameObject().activeInHierarchy())
            return;
        ++leavingFrames;
        const auto* tube = freed->GetComponent<engine::RopeExtrudedRenderer>();
        if (tube->isActiveAndEnabled() && tube->thickness > 0.05f)
            ++shownWhileLeaving;
        for (const auto& pin : freed->pins) {
            if (pin && pin->gameObject().activeInHierarchy())
                lowestUp = std::min(lowestUp, pin->transform().Up().y);
        }
        for (engine::ParticleEmitter* sparks : engine::FindObjectsOfType<engine::ParticleEmitter>())
            burst =
                burst || (sparks->isAlive() && sparks->burst.shape == engine::ParticleShape::Spark);
    };
    Drag("Red A", "B5", 0.5, watch);
    Watch(2.0, watch);
    ASSERT_TRUE(found) << "the tutorial's move frees a rope";
    EXPECT_TRUE(!freed || !freed->gameObject().activeInHierarchy());
    EXPECT_LE(leavingFrames, 52) << "gone within 0.85 s";
    EXPECT_GE(shownWhileLeaving, 20) << "the rope is seen leaving, not switched off at once";
    EXPECT_GT(lowestUp, 0.99f) << "the pins stay upright";
    EXPECT_TRUE(burst) << "the untangle burst plays";

    engine::GameObject* confetti = nullptr;
    for (EffectsController* effects : engine::FindObjectsOfType<EffectsController>())
        confetti = effects->levelWinConfettiFx.Get();
    ASSERT_NE(confetti, nullptr) << "the play scene has its celebration";
    EXPECT_TRUE(confetti->activeInHierarchy());
    EXPECT_TRUE(confetti->GetComponent<engine::ParticleEmitter>()->isAlive());
}

}  // namespace
