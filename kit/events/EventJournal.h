#pragma once
// The most recent notifications fired on the event bus, for the scenario driver's state dump and
// for QA: each as the event's name with its payload in parentheses ("OnShowView(LevelComplete)",
// "OnUpdateMoves(3)"), or the bare name when it carries none ("OnMoveUsed"). Questions are not
// recorded: they are asked every frame and change nothing.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VeskKit::Events {

class EventJournal {
public:
    static constexpr size_t kCapacity = 50;

    static void Record(std::string_view event, std::string_view payload = {});
    // Oldest first.
    static std::vector<std::string> Recent();
    static void Clear();
};

// How a payload reads in the journal: numbers and truth values as written, anything else through
// an EventPayloadText(value) overload found next to the value's type (an enumeration's name).
template <class T>
std::string PayloadText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text;
    } else {
        return std::string(EventPayloadText(value));
    }
}

}  // namespace VeskKit::Events
