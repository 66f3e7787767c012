#pragma once
// Sending one event to one analytics client of the running engine (AnalyticsClient.h); nothing
// happens without an engine.

#include <nlohmann/json.hpp>

#include "monetization/analytics/AnalyticsClient.h"

template <class Pick>
void SendTo(Pick pick, nlohmann::ordered_json event) {
    if (AnalyticsClients* clients = AnalyticsClients::Current())
        pick(*clients).Send(std::move(event));
}
