#pragma once
// The back-off of failed ad loads, shared by the vendor networks: each failure waits twice as long
// as the one before (2, 4, 8 ... seconds, at most 64), seven times in a row at most; a load that
// succeeds starts the sequence over.

#include <algorithm>
#include <optional>

inline constexpr int kMaxAdLoadRetries = 7;

// Counts the failure in `attempt` and gives the seconds to wait before loading again, or nothing
// once seven retries in a row have failed.
inline std::optional<float> NextAdLoadRetry(int& attempt) {
    if (attempt >= kMaxAdLoadRetries)
        return std::nullopt;
    ++attempt;
    return static_cast<float>(1 << std::min(attempt, 6));
}
