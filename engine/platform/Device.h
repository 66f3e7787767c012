#pragma once
// Facts about the device the game runs on. Main thread only.
//
//   (the screen size is engine::Screen's, engine/render/Screen.h)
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
    // 0 when /proc/meminfo cannot be read (logged once).
    static int64_t TotalMemoryMB();

    static bool IsPhone();
    static void SetIsPhone(bool phone);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
