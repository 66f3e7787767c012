/*
 * Shapes ByteBrew's custom, progression and attribute records, each marked by its "type", and
 * passes them to that service's client through one helper.
 */
#include "monetization/analytics/ByteBrewAnalyticsManager.h"

#include "monetization/analytics/ServiceEvents.h"

namespace {

// The ordered JSON type keeps keys in the order they are written, so "type" stays first.
void Send(nlohmann::ordered_json event) {
    SendTo([](AnalyticsClients& c) -> AnalyticsClient& { return c.byteBrew; }, std::move(event));
}

}  // namespace

void ByteBrewAnalyticsManager::CustomEvent(const std::string& name,
                                           const std::map<std::string, std::string>& parameters) {
    nlohmann::ordered_json event = {{"type", "custom"}, {"name", name}};
    // Without parameters the key is left out rather than written as an empty object.
    if (!parameters.empty())
        event["parameters"] = parameters;
    Send(std::move(event));
}

void ByteBrewAnalyticsManager::Progression(const char* type, const std::string& environment,
                                           const std::string& stage, int value) {
    Send({{"type", "progression"},
          {"progressionType", type},
          {"environment", environment},
          {"stage", stage},
          {"value", value}});
}

// Writes a JSON number where the overload below writes a text, so the argument's type decides the
// form of the value.
void ByteBrewAnalyticsManager::Attribute(const std::string& name, int value) {
    Send({{"type", "attribute"}, {"name", name}, {"value", value}});
}

void ByteBrewAnalyticsManager::Attribute(const std::string& name, const std::string& value) {
    Send({{"type", "attribute"}, {"name", name}, {"value", value}});
}

bool ByteBrewAnalyticsManager::IsByteBrewInitialized() {
    AnalyticsClients* clients = AnalyticsClients::Current();
    // Having no current clients counts as not initialised, and the null test has to come first.
    return clients && clients->byteBrewInitialized;
}
