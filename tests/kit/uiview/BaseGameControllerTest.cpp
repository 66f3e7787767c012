/*
 * Checks what BaseGameController starts when its scene begins: the banner and the connection
 * watch. HomeServices holds replaceable functions for both, and a counter on the event bus shows
 * whether the watch was asked to start. With no functions filled in, the watch starts.
 */
#include <gtest/gtest.h>

#include "kit/connectivity/ConnectivityEvents.h"
#include "kit/uiview/BaseGameController.h"
#include "kit/uiview/HomeServices.h"
#include "support/EngineFixture.h"

namespace {

using VeskKit::UIView::BaseGameController;
using VeskKit::UIView::HomeServices;
namespace Events = VeskKit::Events::EventManager;

struct WatchCounter {
    int starts = 0;
    void Started() { ++starts; }
};

// The menu scene's root with no view registry linked: only what it starts through the seam is
// looked at here.
class BaseGameControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        Events::OnStartConnectionUpdate += VeskKit::Events::Bind<&WatchCounter::Started>(&watch);
    }
    void TearDown() override {
        // The event outlives the fixture, so a handler left on it would point to a destroyed
        // counter.
        Events::OnStartConnectionUpdate -= VeskKit::Events::Bind<&WatchCounter::Started>(&watch);
    }

    void StartMenuRoot() {
        engine::GameObject::Create("Game").AddComponent<BaseGameController>();
        RunFrames(1);
    }

    WatchCounter watch;
};

TEST_F(BaseGameControllerTest, WithNothingFilledInTheWatchStartsOnItsShippedDefault) {
    StartMenuRoot();
    EXPECT_EQ(watch.starts, 1);
}

TEST_F(BaseGameControllerTest, StartsTheBannerAndFollowsTheSwitchThroughTheSeam) {
    struct Case {
        bool requireInternet;
        int expectedWatchStarts;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.requireInternet);
        // Both cases share one fixture, so the count from the first must be cleared.
        watch.starts = 0;
        int banners = 0;
        auto& home = engine.System<HomeServices>();
        home.showBanner = [&] {
            ++banners;
        };
        home.requireInternetAvailability = [&] {
            return c.requireInternet;
        };
        StartMenuRoot();
        // The banner is shown once in either case; only the watch depends on the internet switch.
        EXPECT_EQ(banners, 1);
        EXPECT_EQ(watch.starts, c.expectedWatchStarts);
    }
}

}  // namespace
