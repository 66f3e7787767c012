#pragma once
// The ByteBrew half of each analytics operation: custom events with text parameters, progression
// events and user attributes, in ByteBrew's own form, to its client.

#include <map>
#include <string>

class ByteBrewAnalyticsManager {
public:
    static constexpr const char* FirstSessionKey = "FirstSessionKeyByteBrew";

    static void CustomEvent(const std::string& name,
                            const std::map<std::string, std::string>& parameters = {});
    // Type "started", "completed" or "failed" in an environment and stage, with a value.
    static void Progression(const char* type, const std::string& environment,
                            const std::string& stage, int value);
    static void Attribute(const std::string& name, int value);
    static void Attribute(const std::string& name, const std::string& value);
    // The client's library has finished initialising.
    static bool IsByteBrewInitialized();
};
