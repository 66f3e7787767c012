/*
 * Keeps a list of pressed fingers that Poll appends to the samples unchanged until Release removes
 * them, so one press is reported on every poll in between.
 */
#include "engine/input/SimulatedFingers.h"

#include <algorithm>

namespace engine {

void SimulatedFingers::Press(int id, glm::vec2 position) {
    // Stored ids are shifted by kFirstIndex, so finger 2 is kept and reported as 1002.
    const int index = kFirstIndex + id;
    for (FingerSample& sample : down_) {
        if (sample.id == index) {
            sample.position = position;
            return;
        }
    }
    down_.push_back({FingerKind::Simulated, index, position});
}

void SimulatedFingers::Release(int id) {
    std::erase_if(down_, [id](const FingerSample& s) { return s.id == kFirstIndex + id; });
}

bool SimulatedFingers::IsDown(int id) const {
    return std::any_of(down_.begin(), down_.end(),
                       [id](const FingerSample& s) { return s.id == kFirstIndex + id; });
}

void SimulatedFingers::Poll(std::vector<FingerSample>& samples) {
    samples.insert(samples.end(), down_.begin(), down_.end());
}

}  // namespace engine
