#include <string>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/Time.h"

namespace {

namespace EM = screens_testing::EM;
using screens_testing::Views;

class OffersTest : public screens_testing::ScreensFixture {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        ScreensFixture::TearDown();
    }
};

// Both offers keep their no-thanks button away for 2.5 s of real time, however slow the game's
// clock runs, and start the wait over at each show.
TEST_F(OffersTest, TheNoThanksButtonWaitsTwoAndAHalfRealSecondsAtEveryShow) {
    for (const auto& [view, name] : {std::pair{Views::BossOffer, "BossOffer"},
                                     std::pair{Views::ChallengeOffer, "ChallengeOffer"}}) {
        engine::Time::SetTimeScale(0.1f);
        EM::DoFireShowViewEvent({view});
        RunSeconds(2.4);
        EXPECT_FALSE(Shown(name, "btnNoThnx")) << name;
        RunSeconds(0.2);
        EXPECT_TRUE(Shown(name, "btnNoThnx")) << name;

        EM::DoFireHideViewEvent();
        EM::DoFireShowViewEvent({view});
        RunSeconds(1.0);
        EXPECT_FALSE(Shown(name, "btnNoThnx")) << name << ", shown again";
        EM::DoFireHideViewEvent();
        RunSeconds(2.0);
        EM::DoFireShowViewEvent({view});
        RunFrames(1);
        EXPECT_FALSE(Shown(name, "btnNoThnx")) << name << ": a wait from an earlier show is over";
        EM::DoFireHideViewEvent();
    }
}

}  // namespace
