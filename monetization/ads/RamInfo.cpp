#include "monetization/ads/RamInfo.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

float RamInfo::GetAvailableRam() {
    return GetAvailableRam("/proc/meminfo");
}

float RamInfo::GetAvailableRam(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    if (in)
        text << in.rdbuf();
    // ParseMemInfo gives whole megabytes (kilobytes / 1024, rounded down); a report without the
    // available figure counts as unreadable rather than as no memory at all.
    const auto info = in ? engine::ParseMemInfo(text.str()) : std::nullopt;
    if (info && info->availableMB > 0) {
        AvailableRam = static_cast<float>(info->availableMB);
    } else {
        engine::Log::Warning("Could not get Memory Info");
        AvailableRam = static_cast<float>(engine::Device::TotalMemoryMB());
    }
    return AvailableRam;
}
