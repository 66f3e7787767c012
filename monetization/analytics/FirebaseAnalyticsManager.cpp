/*
 * Wraps a name and its parameters into one JSON object of type "event" and passes it to the
 * Firebase client through SendTo.
 */
#include "monetization/analytics/FirebaseAnalyticsManager.h"

#include "monetization/analytics/ServiceEvents.h"

void FirebaseAnalyticsManager::LogEvent(const std::string& name,
                                        nlohmann::ordered_json parameters) {
    SendTo([](AnalyticsClients& c) -> AnalyticsClient& { return c.firebase; },
           {{"type", "event"}, {"name", name}, {"parameters", std::move(parameters)}});
}

void FirebaseAnalyticsManager::LogStringEvent(const std::string&) {}
