/*
 * Checks and reads back saved analytics text without letting damaged JSON throw: a batch is judged
 * as a whole and its first fault named, while a journal is taken line by line and keeps bad lines
 * as strings.
 */
#include "monetization/analytics/AnalyticsFiles.h"

#include <deque>

std::string BatchProblem(std::string_view text) {
    // The last argument turns exceptions off, so broken text gives a discarded value, which is
    // tested before anything else.
    const nlohmann::json batch = nlohmann::json::parse(text, nullptr, false);
    if (batch.is_discarded())
        return "not valid JSON";
    if (!batch.is_object())
        return "not an object";
    for (const char* key : {"batch", "service"}) {
        const auto it = batch.find(key);
        if (it == batch.end() || !it->is_string())
            return std::string("no text at \"") + key + "\"";
    }
    const auto events = batch.find("events");
    if (events == batch.end() || !events->is_array())
        return "no array at \"events\"";
    for (size_t i = 0; i < events->size(); ++i)
        if (!(*events)[i].is_object())
            return "event " + std::to_string(i) + " is not an object";
    return {};
}

nlohmann::json JournalEvents(std::istream& in, size_t keep) {
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
        // With keep 2 and lines a, b, c, the third push drops a; keep 0 leaves nothing.
        if (lines.size() > keep)
            lines.pop_front();
    }
    nlohmann::json events = nlohmann::json::array();
    for (const std::string& line : lines) {
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        events.push_back(parsed.is_discarded() ? nlohmann::json(line) : std::move(parsed));
    }
    return events;
}
