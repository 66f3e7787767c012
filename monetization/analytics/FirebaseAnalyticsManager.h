#pragma once
// Firebase Analytics: events with named parameters (texts or numbers, in the order given), to its
// client. The text log takes breadcrumbs and records nothing.

#include <nlohmann/json.hpp>
#include <string>

class FirebaseAnalyticsManager {
public:
    static void LogEvent(const std::string& name, nlohmann::ordered_json parameters);
    static void LogStringEvent(const std::string& text);
};
