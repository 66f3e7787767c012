// The scenario state's balances: "coins" and "lives".

#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "kit/currency/CurrencyManager.h"

namespace {

const bool currencyState = [] {
    engine::StateDump::AddSection("currency", [](nlohmann::json& state) {
        using VeskKit::Currency::Currency;
        using VeskKit::Currency::CurrencyManager;
        // Reading a balance makes its controller on first use, so a dump taken early is itself
        // what loads the balance from the store.
        state["coins"] = CurrencyManager::GetCurrency(Currency::Coins);
        state["lives"] = CurrencyManager::GetCurrency(Currency::Lives);
    });
    return true;
}();

}  // namespace
