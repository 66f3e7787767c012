#include "kit/currency/CurrencyManager.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "kit/currency/BaseCurrencyController.h"
#include "kit/currency/CurrencyEvents.h"

namespace VeskKit::Currency {
namespace {

// The controllers by currency. Handles, so that a controller lost with its engine (tests make one
// engine after another) is made again instead of followed.
std::map<Currency, engine::Handle<BaseCurrencyController>>& controllers() {
    static std::map<Currency, engine::Handle<BaseCurrencyController>> map;
    return map;
}

// The controller class for each currency: its name is the currency's name + "CurrencyManager".
BaseCurrencyController& MakeController(Currency currency, engine::GameObject& host) {
    if (currency == Currency::Lives)
        return host.AddComponent<LivesCurrencyManager>();
    return host.AddComponent<CoinsCurrencyManager>();
}

BaseCurrencyController& InjectCurrency(Currency currency) {
    auto& map = controllers();
    if (BaseCurrencyController* existing = map[currency].Get())
        return *existing;
    const std::string className = std::string(CurrencyName(currency)) + "CurrencyManager";
    engine::GameObject& host = engine::GameObject::Create(className);
    engine::Engine::Current().scenes().DontDestroyOnLoad(host);
    BaseCurrencyController& controller = MakeController(currency, host);
    map[currency] = &controller;
    controller.Initialize();
    return controller;
}

}  // namespace

double CurrencyManager::GetCurrency(Currency currency) {
    return InjectCurrency(currency).TotalAmount;
}

void CurrencyManager::AddCurrency(Currency currency, double amountToAdd, bool update) {
    InjectCurrency(currency).Add(amountToAdd);
    if (update)
        Events::EventManager::DoFireUpdateCurrencyEvent(currency);
}

void CurrencyManager::DeductCurrency(Currency currency, double amountToDeduct, bool update) {
    InjectCurrency(currency).Deduct(amountToDeduct);
    if (update)
        Events::EventManager::DoFireUpdateCurrencyEvent(currency);
}

bool CurrencyManager::HasSufficientCurrency(Currency currency, double minAmount) {
    return minAmount <= GetCurrency(currency);
}

}  // namespace VeskKit::Currency
