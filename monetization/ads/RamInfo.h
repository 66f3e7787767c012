#pragma once
// The device memory the ad network choice is made on: the available figure of this platform's
// memory report (/proc/meminfo, kilobytes), in megabytes.

#include <filesystem>

class RamInfo {
public:
    // MB measured by the last GetAvailableRam; -1 until then.
    static inline float AvailableRam = -1.0f;

    // Available memory in megabytes (kilobytes / 1024, whole megabytes). An unreadable report is
    // logged ("Could not get Memory Info") and the device's total memory stands in for it.
    static float GetAvailableRam();
    // The same from the report at `path` (tests point it at a fixture).
    static float GetAvailableRam(const std::filesystem::path& path);
};
