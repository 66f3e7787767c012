/*
 * Keeps one process-wide window of event texts, which Record fills and Recent copies out.
 */
#include "kit/events/EventJournal.h"

#include "engine/core/RecentWindow.h"

namespace VeskKit::Events {
namespace {

engine::RecentWindow<std::string>& entries() {
    // Built on first use, so an event fired from another file's static initialiser finds it ready.
    static engine::RecentWindow<std::string> recent(EventJournal::kCapacity);
    return recent;
}

}  // namespace

void EventJournal::Record(std::string_view event, std::string_view payload) {
    std::string entry(event);
    if (!payload.empty())
        entry.append("(").append(payload).append(")");
    entries().Add(std::move(entry));
}

std::vector<std::string> EventJournal::Recent() {
    return entries().ToVector();
}

void EventJournal::Clear() {
    entries().Clear();
}

}  // namespace VeskKit::Events
