#pragma once
// What the analytics code reads back from the data directory, both written by earlier runs and
// open to damage: batch files of the outbox (sent as they are) and the clients' JSON-lines files.

#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// A batch is a few hundred events: a file far larger is damage, judged by its size unread.
inline constexpr uintmax_t kMaxBatchBytes = 8u << 20;

// Why `text` is not a batch the collector can take ({"batch": text, "service": text, "events":
// [objects]}), or empty when it is one.
std::string BatchProblem(std::string_view text);

// The last `keep` lines of a JSON-lines file, each parsed; a line that is not JSON comes back as
// its text.
nlohmann::json JournalEvents(std::istream& in, size_t keep);
