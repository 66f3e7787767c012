#include "kit/events/EventJournal.h"

#include <deque>

namespace VeskKit::Events {
namespace {

std::deque<std::string>& entries() {
    static std::deque<std::string> recent;
    return recent;
}

}  // namespace

void EventJournal::Record(std::string_view event, std::string_view payload) {
    std::string entry(event);
    if (!payload.empty())
        entry.append("(").append(payload).append(")");
    auto& recent = entries();
    recent.push_back(std::move(entry));
    if (recent.size() > kCapacity)
        recent.pop_front();
}

std::vector<std::string> EventJournal::Recent() {
    return {entries().begin(), entries().end()};
}

void EventJournal::Clear() {
    entries().clear();
}

}  // namespace VeskKit::Events
