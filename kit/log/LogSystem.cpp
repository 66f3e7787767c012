/*
 * Filters messages by device before passing them on, reading the flag at each call.
 */
#include "kit/log/LogSystem.h"

#include "engine/platform/Device.h"

namespace VeskKit::Log {

void LogSystem::Log(engine::LogType type, std::string_view message) {
    if (engine::Device::IsPhone() && !ShowLogsOnDevice)
        return;
    engine::Log::Write(type, message);
}

}  // namespace VeskKit::Log
