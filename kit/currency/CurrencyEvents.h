#pragma once
// The currency module's part of the event registry.

#include "kit/currency/Currency.h"
#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

// Which currency's balance changed; every coin and lives display listens.
inline constinit Observable<Currency::Currency> OnUpdateCurrency{ObserverType::Parameter, "OnUpdateCurrency"};

inline void DoFireUpdateCurrencyEvent(Currency::Currency currency) {
    OnUpdateCurrency.Fire(currency);
}

}  // namespace VeskKit::Events::EventManager
