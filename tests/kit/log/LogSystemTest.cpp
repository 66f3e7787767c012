/*
 * Checks when log lines are printed: off a phone they are, and on a phone only if ShowLogsOnDevice
 * is on. Each case sends a warning from the event kit and a direct error, so both routes must obey
 * the same switch.
 */
#include "kit/log/LogSystem.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "kit/events/Observable.h"

namespace VeskKit::Log {
namespace {

struct PhoneOrNot {
    bool phone;
    bool showLogsOnDevice;
    bool printed;
};

TEST(LogSystemTest, APhonePrintsOnlyWhenShowLogsOnDeviceIsOn) {
    const PhoneOrNot cases[] = {
        {false, false, true},
        {true, false, false},
        {true, true, true},
    };
    for (const PhoneOrNot& c : cases) {
        engine::Device::SetIsPhone(c.phone);
        LogSystem::ShowLogsOnDevice = c.showLogsOnDevice;
        // Made anew for each case, so entries do not carry over.
        engine::LogCapture log;
        // The event kit's wrong-shape warning goes through the switch.
        Events::Observable<int> question(Events::ObserverType::Callback);
        question += Events::Handler<void(int)>(&log, nullptr, [](int) {});
        LogSystem::Log(engine::LogType::Error, "an error");
        EXPECT_EQ(log.Entries().size(), c.printed ? 2u : 0u) << c.phone << c.showLogsOnDevice;
        if (c.printed) {
            EXPECT_EQ(log.Entries()[0].type, engine::LogType::Warning);
            EXPECT_EQ(log.Entries()[1].type, engine::LogType::Error);
        }
    }
    // Both values are static and outlive this test, so they are put back for whatever runs next.
    engine::Device::SetIsPhone(false);
    LogSystem::ShowLogsOnDevice = false;
}

}  // namespace
}  // namespace VeskKit::Log
