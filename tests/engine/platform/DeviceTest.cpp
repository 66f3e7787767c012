/*
 * Checks the parsing of a memory report, with fixed texts, and that the running machine reports a
 * positive total.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceTest, ParsesTheMemoryReport) {
    const char* report =
        "MemTotal:       16315740 kB\n"
        "MemFree:         1203332 kB\n"
        "MemAvailable:    9871236 kB\n"
        "Buffers:          456212 kB\n";
    std::optional<MemInfo> info = ParseMemInfo(report);
    ASSERT_TRUE(info);
    // Kilobytes are divided by 1024 and rounded down: 16315740 / 1024 is 15933.3, and 9871236 /
    // 1024 is 9639.9, giving 9639.
    EXPECT_EQ(info->totalMB, 15933);
    EXPECT_EQ(info->availableMB, 9639);

    // Without an available line the total still parses and availability is 0.
    EXPECT_EQ(ParseMemInfo("MemTotal: 2048 kB").value().availableMB, 0);
    for (const char* bad : {"", "MemFree: 1 kB\n", "MemTotal: lots kB\n", "MemTotal: 12 MB\n",
                            "MemTotalX: 12 kB\n"}) {
        EXPECT_FALSE(ParseMemInfo(bad)) << bad;
    }
}

TEST(DeviceTest, ThisMachineReportsItsMemory) {
    EXPECT_GT(Device::TotalMemoryMB(), 0);
}

}  // namespace
}  // namespace engine
