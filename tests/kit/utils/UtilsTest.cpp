/*
 * Checks small shared helpers: the internet checks, the tall-screen flag, the delayed action
 * routine and the position shortcuts. The utility tests change process-wide state, so they put the
 * network override and the screen size back by hand. The helper tests need running frames and
 * objects, so they use the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "kit/utils/ActionHelper.h"
#include "kit/utils/HelperFunctions.h"
#include "kit/utils/Utility.h"
#include "support/EngineFixture.h"

namespace VeskKit::Utils {
namespace {

TEST(UtilityTest, InternetAvailabilityFollowsTheNetworkReachability) {
    engine::Network::SetOverride(false);
    EXPECT_FALSE(Utility::IsInternetAvailable());
    engine::Network::SetOverride(true);
    EXPECT_TRUE(Utility::IsInternetAvailable());
    engine::Network::SetOverride(std::nullopt);
}

TEST(UtilityTest, UsableInternetNeedsTheProbeUnlessTheNetworkIsPinned) {
    engine::Network::SetBackend(std::make_unique<engine::FixedReachability>());
    // With no pin the probe flag decides. A pin wins over the probe both ways: pinned online is
    // usable though the probe failed, and pinned offline is not though it succeeded.
    const struct {
        std::optional<bool> pinned;
        bool probeConnected;
        bool usable;
    } cases[] = {{std::nullopt, true, true},
                 {std::nullopt, false, false},
                 {true, false, true},
                 {false, true, false}};
    for (const auto& c : cases) {
        engine::Network::SetOverride(c.pinned);
        Utility::IsInternetConnected = c.probeConnected;
        EXPECT_EQ(Utility::IsInternetUsable(), c.usable)
            << "pinned " << (c.pinned ? (*c.pinned ? "online" : "offline") : "no")
            << ", probe " << c.probeConnected;
    }
    engine::Network::SetOverride(std::nullopt);
    engine::Network::SetBackend(nullptr);
    Utility::IsInternetConnected = true;
}

TEST(UtilityTest, InitializeTellsTheTallScreen) {
    // The orientation matters: 1125x2436 counts as tall, but the same screen turned on its side
    // does not.
    const struct {
        int width, height;
        bool isIphoneX;
    } screens[] = {{1125, 2436, true}, {2436, 1125, false}, {1080, 1920, false}};
    for (const auto& screen : screens) {
        engine::Screen::SetSize(screen.width, screen.height);
        // Has to follow SetSize, because the flag is worked out from the size in force at this
        // call.
        Utility::Initialize();
        EXPECT_EQ(Utility::isIphoneX, screen.isIphoneX) << screen.width << "x" << screen.height;
        EXPECT_TRUE(Utility::isOldIphone);
    }
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

class HelpersTest : public testing_support::EngineFixture {};

TEST_F(HelpersTest, StartActionRunsAfterItsDelayUnlessItsOwnerStops) {
    struct Owner : engine::Component {};
    engine::GameObject& object = engine::GameObject::Create("owner");
    Owner& owner = object.AddComponent<Owner>();
    int runs = 0;
    owner.StartRoutine(ActionHelper::StartAction([&] { ++runs; }, 1.0f));
    // A null action must do no harm; its delay ends at 0.5 s, inside the first run of frames.
    owner.StartRoutine(ActionHelper::StartAction(nullptr, 0.5f));
    RunSeconds(0.9);
    EXPECT_EQ(runs, 0);
    RunSeconds(0.2);
    EXPECT_EQ(runs, 1);

    owner.StartRoutine(ActionHelper::StartAction([&] { ++runs; }, 1.0f));
    // Deactivating the object ends the routine, so the count stays at 1 although 2 s pass.
    object.SetActive(false);
    RunSeconds(2.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(HelpersTest, PositionShortcutsWorkInTheRightSpace) {
    engine::GameObject& parent = engine::GameObject::Create("parent");
    parent.transform().SetLocalPosition({10, 20, 30});
    parent.transform().SetLocalScale(glm::vec3(2.0f));
    engine::GameObject& child = engine::GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({1, 2, 3});

    // SetY works in world space. The child starts at 10 + 2*1 = 12, 20 + 2*2 = 24, 30 + 2*3 = 36,
    // and only the 24 is replaced.
    HelperFunctions::SetY(child.transform(), 5.0f);
    EXPECT_EQ(child.transform().Position(), glm::vec3(12, 5, 36));

    engine::GameObject& other = engine::GameObject::Create("other");
    HelperFunctions::CopyPositionFrom(other.transform(), child.transform(), false);
    EXPECT_EQ(other.transform().Position(), glm::vec3(12, 5, 36));
    HelperFunctions::CopyPositionFrom(other.transform(), child.transform(), true);
    // The child's local y is now (5 - 20) / 2 = -7.5, so the local copy differs from the world
    // copy above.
    EXPECT_EQ(other.transform().LocalPosition(), child.transform().LocalPosition());
}

}  // namespace
}  // namespace VeskKit::Utils
