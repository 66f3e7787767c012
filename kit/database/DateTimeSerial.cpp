/*
 * Packs a date-time into one signed 64-bit number and back, folding negative tick counts into 62
 * bits.
 */
#include "kit/database/DateTimeSerial.h"

namespace VeskKit::Database {
namespace {

constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kTicksMask = kTicksCeiling - 1;

}  // namespace

int64_t ToSerial(engine::DateTime time) {
    int64_t ticks = time.UtcTicks();
    if (ticks < 0)
        ticks += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMark);
}

std::optional<engine::DateTime> FromSerial(int64_t serial) {
    int64_t ticks = serial & kTicksMask;
    // Only the top day of the 62-bit range stands for negatives: 2^62 - 1 reads as -1. Other large
    // counts go on to the MaxTicks check.
    if (ticks > kTicksCeiling - engine::DateTime::TicksPerDay)
        ticks -= kTicksCeiling;
    if (ticks > engine::DateTime::MaxTicks)
        return std::nullopt;
    return engine::DateTime::FromUtcTicks(ticks);
}

}  // namespace VeskKit::Database
