#pragma once
// The latest entries of a record that tests, QA and the scenario state read (events fired, sounds
// started, haptic taps, analytics reports). A real run lasts for hours, so a record that kept
// everything would grow for the whole run; this keeps the newest `capacity` entries and drops the
// oldest as new ones arrive.

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T>
class RecentWindow {
public:
    explicit RecentWindow(size_t capacity) : capacity_(capacity) {}

    void Add(T entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() > capacity_)
            entries_.pop_front();
    }
    // Oldest first.
    const std::deque<T>& Entries() const { return entries_; }
    std::vector<T> ToVector() const { return {entries_.begin(), entries_.end()}; }
    size_t capacity() const { return capacity_; }
    void Clear() { entries_.clear(); }

private:
    size_t capacity_;
    std::deque<T> entries_;
};

}  // namespace engine
