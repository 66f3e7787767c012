#pragma once
// A list of listeners for an engine notification (finger down, scene unloaded, ...). Adding
// returns a token to remove the listener with; firing calls a copy of the list, so listeners may
// add or remove listeners (themselves included) while it runs.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        listeners_.emplace_back(nextToken_, std::move(listener));
        return nextToken_++;
    }
    // Adds a listener that runs before those already there: for one that must run even when an
    // earlier-added listener removes it (a button's sound, when the button's own action closes
    // the screen it is on).
    int AddFirst(Listener listener) {
        listeners_.emplace(listeners_.begin(), nextToken_, std::move(listener));
        return nextToken_++;
    }
    void Remove(int token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }
    void Fire(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [token, listener] : listeners) {
            // A listener removed by an earlier one in this same firing is not called.
            if (Contains(token))
                listener(args...);
        }
    }
    bool Empty() const { return listeners_.empty(); }

private:
    bool Contains(int token) const {
        for (const auto& entry : listeners_) {
            if (entry.first == token)
                return true;
        }
        return false;
    }

    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
};

}  // namespace engine
