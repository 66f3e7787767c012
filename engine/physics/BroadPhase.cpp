/*
 * Finds overlapping boxes by sorting their intervals along one axis and fully testing those whose
 * intervals meet. The working vectors are members, so their capacity is reused between calls.
 * `skip` is indexed alongside `boxes` and must be at least as long.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine::physics {

const std::vector<std::pair<int, int>>& BroadPhase::FindPairs(std::span<const Aabb> boxes,
                                                              std::span<const uint8_t> skip) {
    pairs_.clear();
    // The sweep axis: largest variance of the box centres.
    glm::vec3 sum(0.0f);
    glm::vec3 sumSq(0.0f);
    int count = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (skip[i])
            continue;
        const glm::vec3 c = boxes[i].Center();
        sum += c;
        sumSq += c * c;
        ++count;
    }
    if (count < 2)
        return pairs_;
    // Mean of squares minus square of the mean: centres at 0 and 4 give 8 - 4 = 4. On a tie the
    // earlier axis stays.
    const glm::vec3 variance = sumSq / float(count) - (sum / float(count)) * (sum / float(count));
    int axis = 0;
    if (variance.y > variance[axis])
        axis = 1;
    if (variance.z > variance[axis])
        axis = 2;

    sorted_.clear();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!skip[i])
            sorted_.push_back({boxes[i].min[axis], boxes[i].max[axis], int(i)});
    }
    // Ties broken by index so that the same boxes always give the same order.
    std::sort(sorted_.begin(), sorted_.end(), [](const Endpoint& a, const Endpoint& b) {
        return a.min < b.min || (a.min == b.min && a.index < b.index);
    });
    for (size_t i = 0; i < sorted_.size(); ++i) {
        const Endpoint& a = sorted_[i];
        // Sorted by min, so the first box starting past a.max ends the scan: with a spanning 0 to
        // 2, a box at 2 is tested and one at 2.1 stops it. Starting at i + 1 meets each pair once.
        for (size_t j = i + 1; j < sorted_.size() && sorted_[j].min <= a.max; ++j) {
            const int b = sorted_[j].index;
            if (boxes[a.index].Overlaps(boxes[b])) {
                pairs_.emplace_back(std::min(a.index, b), std::max(a.index, b));
            }
        }
    }
    // The sweep finds pairs in order of position, so they are sorted again by index.
    std::sort(pairs_.begin(), pairs_.end());
    return pairs_;
}

}  // namespace engine::physics
