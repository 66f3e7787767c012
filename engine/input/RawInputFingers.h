#pragma once
// The window's fingers for the touch-input layer, read from the raw input: each touch point is a
// touch finger (numbered from 0, the lowest number free when it goes down), the mouse with its
// left button held is the mouse finger, and the mouse over the window without a button is the
// hover finger. A tap or click that starts and ends between two frames is still reported down
// for one frame, so it is never lost.

#include <vector>

#include "engine/input/FingerSource.h"

namespace engine {

class RawInput;

class RawInputFingers final : public FingerSource {
public:
    explicit RawInputFingers(const RawInput& input) : input_(input) {}
    void Poll(std::vector<FingerSample>& samples) override;

private:
    struct Numbered {
        long long touch;
        int index;
    };
    int IndexFor(long long touch);

    const RawInput& input_;
    std::vector<Numbered> numbers_;
};

}  // namespace engine
