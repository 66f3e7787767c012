#pragma once
// The kit's logging switch. On a phone nothing is printed unless ShowLogsOnDevice is on (nothing
// in the game turns it on); on this platform every message goes to the engine log.

#include <string_view>

#include "engine/core/Log.h"

namespace VeskKit::Log {

class LogSystem {
public:
    static inline bool ShowLogsOnDevice = false;

    static void Log(engine::LogType type, std::string_view message);
};

}  // namespace VeskKit::Log
