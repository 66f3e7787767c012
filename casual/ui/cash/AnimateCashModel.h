#pragma once
// A coin reward announced for a count-up on the coin displays: the giver adds the coins itself
// unless a display that grants them answers true.

namespace Vesk::Casual::Cash {

struct AnimateCashModel {
    double Cash = 0.0;  // coins to add
    float Offset = 0.0f;

    AnimateCashModel() = default;
    AnimateCashModel(double cash, float offset) : Cash(cash), Offset(offset) {}
};

}  // namespace Vesk::Casual::Cash
