#pragma once
// The 64-bit serial form of a local date-time, as the store keeps date-times: the UTC instant in
// 100-nanosecond ticks since 1 January of year 1 in bits 0-61, and bit 63 set to mark a local
// time, so the number is negative and its decimal text starts with "-". A UTC count that would be
// negative (a moment in the first day of year 1, east of Greenwich) wraps by adding 2^62 first,
// and reading unwraps it again.

#include <cstdint>
#include <optional>

#include "engine/platform/DateTime.h"

namespace VeskKit::Database {

int64_t ToSerial(engine::DateTime time);
// Nullopt when the number names no representable moment.
std::optional<engine::DateTime> FromSerial(int64_t serial);

}  // namespace VeskKit::Database
