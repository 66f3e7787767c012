/*
 * Builds the count-up as a sequence of a pause and a linear 0 to 1 tween that rewrites the label,
 * running on real time.
 */
#include "casual/ui/cash/CoinCountUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "kit/format/NumberFormat.h"

namespace Vesk::Casual::Cash {

namespace {
constexpr float kPause = 1.0f;
constexpr double kSecondsPerCoin = 0.03;
constexpr double kLongestCount = 1.5;
}  // namespace

// 20 coins take 0.6 s; from 50 coins on the time stays at 1.5 s. A negative amount gives 0.
float CountUpSeconds(double cash) {
    return static_cast<float>(std::clamp(cash * kSecondsPerCoin, 0.0, kLongestCount));
}

engine::Tween CountUp(const engine::Handle<engine::ui::Label>& label, double from, double cash,
                      engine::GameObject& owner, std::function<void()> onDone) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(kPause);
    sequence.Append(
        engine::Tweens::Float(0.0f, 1.0f, CountUpSeconds(cash), [label, from, cash](float v) {
            // A label that has gone is skipped, but the sequence runs on, so onDone is still
            // called.
            if (engine::ui::Label* l = label.Get())
                l->text = VeskKit::Format::ToString(from + cash * v, "####0");
        }).SetEase(engine::Ease::Linear));
    if (onDone)
        sequence.OnComplete(std::move(onDone));
    return sequence.SetUpdate(engine::UpdateType::Real).SetLink(owner);
}

}  // namespace Vesk::Casual::Cash
