#pragma once
// A plain callback list: the handlers in subscription order, the same handler as often as it was
// added. -= removes the last equal entry, so a listener that added twice must remove twice.
//
// Invoke calls every handler of a copy of the list taken when it starts and, for lists whose
// handlers answer, returns the answer of the last one called (nullopt for an empty list). The
// registry's fire operations check for an empty list first and then do nothing.

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "kit/events/EventJournal.h"
#include "kit/events/Handler.h"

namespace VeskKit::Events {

template <class Signature>
class CallbackList;

template <class R, class... A>
class CallbackList<R(A...)> {
public:
    // A named list writes each invocation (without its arguments) to the event journal.
    constexpr explicit CallbackList(const char* name = nullptr) : name_(name) {}

    CallbackList& operator+=(Handler<R(A...)> handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    CallbackList& operator-=(const Handler<R(A...)>& handler) {
        auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (last != handlers_.rend())
            handlers_.erase(std::next(last).base());
        return *this;
    }

    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    auto Invoke(A... args) const {
        if (name_)
            EventJournal::Record(name_);
        const std::vector<Handler<R(A...)>> copy = handlers_;
        if constexpr (std::is_void_v<R>) {
            for (const auto& handler : copy) handler(args...);
        } else {
            std::optional<R> answer;
            for (const auto& handler : copy) answer = handler(args...);
            return answer;
        }
    }

private:
    std::vector<Handler<R(A...)>> handlers_;
    const char* name_;
};

}  // namespace VeskKit::Events
