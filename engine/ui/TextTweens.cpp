#include "engine/ui/TextTweens.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {

std::string Whole(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// Replaces the digits of `shown` that differ from `final` at the same place from the right.
std::string Scrambled(const std::string& shown, const std::string& final, std::mt19937& random) {
    std::string out = shown;
    std::uniform_int_distribution<int> digit(0, 9);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t fromRight = out.size() - 1 - i;
        const bool settled =
            fromRight < final.size() && final[final.size() - 1 - fromRight] == out[i];
        if (!settled && out[i] >= '0' && out[i] <= '9')
            out[i] = static_cast<char>('0' + digit(random));
    }
    return out;
}

}  // namespace

double LeadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin || !std::isfinite(value) ? 0.0 : value;
}

Tween CountTo(Label& label, double end, float duration, bool scramble) {
    struct Count {
        double from = 0.0;
        std::mt19937 random{1234};
    };
    auto count = std::make_shared<Count>();
    const std::string final = Whole(end);
    Label* target = &label;
    // The getter runs when the tween starts (after any delay): that is when the count's first
    // number is read off the label.
    const auto start = [target, count] {
        count->from = LeadingNumber(target->text);
        return 0.0f;
    };
    const auto write = [target, count, end, final, scramble](float t) {
        if (t >= 1.0f) {
            target->text = final;
            return;
        }
        const std::string shown = Whole(count->from + (end - count->from) * t);
        target->text = scramble ? Scrambled(shown, final, count->random) : shown;
    };
    return Tweens::To(start, write, 1.0f, duration)
        .SetEase(Ease::Linear)
        .SetTarget(target)
        .SetLink(label);
}

}  // namespace engine::ui
