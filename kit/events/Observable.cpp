/*
 * Compares an observer's kind with the observable's own and warns on a mismatch, leaving the
 * caller to skip the change.
 */
#include "kit/events/Observable.h"

#include <string>

#include "kit/log/LogSystem.h"

namespace VeskKit::Events {

bool Observable<>::Validate(ObserverType kind) const {
    if (kind == _observerType)
        return true;
    LogWarning(kind);
    return false;
}

void Observable<>::LogWarning(ObserverType kind) const {
    // Adding and removing share this text, so it names both.
    std::string message =
        "<color=red>ERROR: </color> Registering/Un-Registering Invalid Observer of type '";
    message += ObserverTypeName(kind);
    message += "', type must be '";
    message += ObserverTypeName(_observerType);
    message += "'";
    Log::LogSystem::Log(engine::LogType::Warning, message);
}

}  // namespace VeskKit::Events
