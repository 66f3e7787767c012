#pragma once
// Facts about the device the game runs on. Main thread only.
//
//   screen size        set by whoever owns the window; headless runs keep the default, a portrait
//                      phone screen at the UI's reference resolution (1125 x 2436)
//   total memory       MemTotal of /proc/meminfo, in megabytes, read once
//   phone              false on this platform; tests of phone-only rules switch it on
//   target frame rate  what the loop aims for; 60 unless set

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The figures of a /proc/meminfo report that the game uses, in megabytes.
struct MemInfo {
    int64_t totalMB = 0;
    int64_t availableMB = 0;
};
// Parses the report's text; nullopt when MemTotal is missing or malformed. MemAvailable is
// optional (old kernels lack it) and then reads as 0.
std::optional<MemInfo> ParseMemInfo(std::string_view text);

class Device {
public:
    static constexpr int kDefaultScreenWidth = 1125;
    static constexpr int kDefaultScreenHeight = 2436;

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // 0 when /proc/meminfo cannot be read (logged once).
    static int64_t TotalMemoryMB();

    static bool IsPhone();
    static void SetIsPhone(bool phone);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
