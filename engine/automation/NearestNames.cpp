/*
 * Suggests known names for a mistyped one. NearestNames scores the candidates with a case-blind
 * edit distance, drops distant and repeated ones, and sorts what remains; NearestNamesHint turns
 * that result into a suffix for an error message.
 */
#include "engine/automation/NearestNames.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace engine {
namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Levenshtein distance with one row of memory.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, because it becomes the diagonal
            // for the next j.
            const size_t above = row[j];
            const size_t change = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> NearestNames(std::string_view wanted, std::span<const std::string> names,
                                      size_t most) {
    // Integer division: 5 letters allow a distance of 4, and an empty name still allows 2.
    const size_t farthest = wanted.size() / 2 + 2;
    std::vector<std::pair<size_t, std::string>> near;
    for (const std::string& name : names) {
        const size_t distance = EditDistance(wanted, name);
        const bool seen = std::any_of(near.begin(), near.end(),
                                      [&](const auto& entry) { return entry.second == name; });
        if (distance <= farthest && !seen)
            near.emplace_back(distance, name);
    }
    // The sort must be stable so that equal distances keep the order of names.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (size_t i = 0; i < near.size() && i < most; ++i) out.push_back(near[i].second);
    return out;
}

std::string NearestNamesHint(std::string_view wanted, std::span<const std::string> names) {
    const std::vector<std::string> nearest = NearestNames(wanted, names);
    if (nearest.empty())
        return "";
    std::string hint = " (nearest: ";
    for (size_t i = 0; i < nearest.size(); ++i) hint += (i ? ", '" : "'") + nearest[i] + "'";
    return hint + ")";
}

}  // namespace engine
