#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace {

std::vector<std::string> destroyed;

template <int N>
struct Recorder final : engine::EngineSystem {
    ~Recorder() override { destroyed.push_back("system " + std::to_string(N)); }
};

// A system made on top of another (the renderer on the window holding its GL context) must go
// first, whatever order the systems' table happens to keep.
TEST(EngineSystemsTest, SystemsAreDestroyedNewestFirst) {
    destroyed.clear();
    {
        engine::VirtualClock clock;
        engine::Engine engine(clock);
        engine.System<Recorder<1>>();
        engine.System<Recorder<2>>();
        engine.System<Recorder<3>>();
        engine.System<Recorder<4>>();
        engine.System<Recorder<5>>();
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"system 5", "system 4", "system 3", "system 2",
                                                   "system 1"}));
}

}  // namespace
