// The analytics files a run reads back: outbox batches (taken only in their form, then sent as
// they are) and the clients' JSON-lines files (the latest lines, each read or kept as text).

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "monetization/analytics/AnalyticsFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (BatchProblem(text).empty()) {
        // A batch it takes is what the collector will read its fields from.
        const nlohmann::json batch = nlohmann::json::parse(text);
        if (!batch.at("batch").is_string() || !batch.at("events").is_array())
            __builtin_trap();
    }
    constexpr size_t kKeep = 60;
    std::istringstream lines(text);
    const nlohmann::json events = JournalEvents(lines, kKeep);
    if (!events.is_array() || events.size() > kKeep)
        __builtin_trap();
    return 0;
}
