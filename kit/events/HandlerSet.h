#pragma once
// The handler sets of an observable: each handler at most once (by handler identity), enumerated
// in insertion order, except that an addition after a removal takes the freed place (the most
// recently freed first). No listener relies on its place in the order.
//
// Sets hold a handful of handlers, so lookup is a scan of a small array; there is no hashing to
// pay for, and the set can be built at compile time, which lets every event of the registry be
// constant-initialised (no start-up order to get wrong).

#include <cstdint>
#include <optional>
#include <vector>

namespace VeskKit::Events {

template <class H>
class HandlerSet {
public:
    constexpr HandlerSet() = default;

    // False (and no change) when an equal handler is already in the set.
    bool Add(H handler) {
        if (IndexOf(handler) >= 0)
            return false;
        ++count_;
        if (!free_.empty()) {
            slots_[free_.back()] = std::move(handler);
            free_.pop_back();
        } else {
            slots_.emplace_back(std::move(handler));
        }
        return true;
    }

    // False when no equal handler is in the set.
    bool Remove(const H& handler) {
        const int index = IndexOf(handler);
        if (index < 0)
            return false;
        slots_[index].reset();
        free_.push_back(static_cast<uint32_t>(index));
        --count_;
        return true;
    }

    size_t Count() const { return count_; }
    bool Contains(const H& handler) const { return IndexOf(handler) >= 0; }

    // The first handler in enumeration order, or null.
    const H* First() const {
        for (const auto& slot : slots_) {
            if (slot)
                return &*slot;
        }
        return nullptr;
    }

    // The handlers in enumeration order, copied: calling them may change the set.
    std::vector<H> Snapshot() const {
        std::vector<H> copy;
        copy.reserve(count_);
        for (const auto& slot : slots_) {
            if (slot)
                copy.push_back(*slot);
        }
        return copy;
    }

    // Walks the live slots by index, so a handler may change the set while it runs: a handler
    // removed before its turn is skipped, one added to a free or new slot ahead may be called.
    template <class Call>
    void ForEachLive(Call&& call) const {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i])
                continue;
            const H handler = *slots_[i];  // the slot may be emptied while the handler runs
            call(handler);
        }
    }

private:
    int IndexOf(const H& handler) const {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i] && *slots_[i] == handler)
                return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<std::optional<H>> slots_;
    std::vector<uint32_t> free_;
    size_t count_ = 0;
};

}  // namespace VeskKit::Events
