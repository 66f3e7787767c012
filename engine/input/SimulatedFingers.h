#pragma once
// Fingers driven by code: the scenario driver's drags and taps, bots and tests. Positions are
// screen pixels. A pressed finger stays down, at its last position, until released.

#include <vector>

#include "engine/input/FingerSource.h"

namespace engine {

class SimulatedFingers final : public FingerSource {
public:
    static constexpr int kFirstIndex = 1000;

    // Puts finger `id` (0, 1, ...) down at `position`, or moves it there if it is down.
    void Press(int id, glm::vec2 position);
    void Release(int id);
    void ReleaseAll() { down_.clear(); }
    bool IsDown(int id) const;

    void Poll(std::vector<FingerSample>& samples) override;

private:
    std::vector<FingerSample> down_;
};

}  // namespace engine
