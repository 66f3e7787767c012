/*
 * Parses memory figures out of /proc/meminfo text and holds the process-wide device settings. The
 * total is parsed once and cached, while the phone flag and frame rate live in one shared state
 * that the setters change directly.
 */
#include "engine/platform/Device.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct DeviceState {
    bool phone = false;
    int targetFrameRate = 60;
};

// Built on first use, so it is ready even for a call made during static initialisation.
DeviceState& state() {
    static DeviceState instance;
    return instance;
}

// The value of one "Name:   12345 kB" line, converted to megabytes.
std::optional<int64_t> FieldMB(std::string_view text, std::string_view name) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Steps past the newline; after the last line this exceeds the text size and ends the
        // loop.
        at = end + 1;
        // Requiring the colon straight after the name stops a longer field name with the same
        // beginning from matching.
        if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
            line[name.size()] != ':') {
            continue;
        }
        line.remove_prefix(name.size() + 1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        int64_t kilobytes = 0;
        auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        // A malformed value ends the search; later lines with the same name are not tried.
        if (error != std::errc() || kilobytes < 0)
            return std::nullopt;
        std::string_view unit(rest, static_cast<size_t>(line.data() + line.size() - rest));
        if (unit != " kB")
            return std::nullopt;
        // Whole megabytes, rounded down: 2047 kB gives 1.
        return kilobytes / 1024;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MemInfo> ParseMemInfo(std::string_view text) {
    std::optional<int64_t> total = FieldMB(text, "MemTotal");
    if (!total)
        return std::nullopt;
    // A malformed MemAvailable also becomes 0, without failing the whole parse.
    return MemInfo{*total, FieldMB(text, "MemAvailable").value_or(0)};
}

int64_t Device::TotalMemoryMB() {
    // The initialiser runs once even when it fails, so a 0 is cached for the rest of the run. A
    // file that cannot be opened yields empty text and takes the same path as a missing field.
    static const int64_t total = [] {
        std::ifstream in("/proc/meminfo");
        std::stringstream text;
        text << in.rdbuf();
        std::optional<MemInfo> info = ParseMemInfo(text.str());
        if (!info) {
            Log::Warning("cannot read the total memory from /proc/meminfo");
            return int64_t{0};
        }
        return info->totalMB;
    }();
    return total;
}

bool Device::IsPhone() {
    return state().phone;
}
void Device::SetIsPhone(bool phone) {
    state().phone = phone;
}

int Device::TargetFrameRate() {
    return state().targetFrameRate;
}
void Device::SetTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
}

}  // namespace engine
