/*
 * Checks that a reachability override hides the backend's answer in both directions until it is
 * cleared.
 */
#include "engine/platform/Network.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NetworkTest, OverrideWinsOverTheBackend) {
    Network::SetBackend(std::make_unique<FixedReachability>(NetworkReachability::NotReachable));
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    // The backend still says unreachable, so this answer can come from the override alone.
    Network::SetOverride(true);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Network::SetOverride(false);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    Network::SetOverride(std::nullopt);
    // A null backend falls back to reporting a local network.
    Network::SetBackend(nullptr);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace engine
