// The scenario command `balance CURRENCY AMOUNT`: sets a balance in the running game as an
// earning or a spending would (stored at once, and announced so every display shows it), for
// scripts that start from a given number of coins or lives ("balance Coins 501").
//
// `pref Coins double 501` is not enough for that: the balance is read from the store once, when
// the currency is first used, which is before a script's first line.

#include <optional>
#include <string>
#include <vector>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "kit/currency/CurrencyManager.h"

namespace {

using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;

const engine::ScenarioCommandRegistration balance(
    {"balance", "balance CURRENCY AMOUNT",
     [](engine::ScenarioContext&,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 2)
             return "expected a currency (Coins or Lives) and an amount";
         std::optional<Currency> currency;
         for (Currency c : {Currency::Coins, Currency::Lives}) {
             if (args[0] == VeskKit::Currency::CurrencyName(c))
                 currency = c;
         }
         if (!currency)
             return "unknown currency '" + args[0] + "' (Coins, Lives)";
         const auto amount = engine::ParseArgument<double>(args[1]);
         if (!amount)
             return "expected the amount as a number";
         CurrencyManager::AddCurrency(*currency, *amount - CurrencyManager::GetCurrency(*currency),
                                      true);
         return std::nullopt;
     }});

}  // namespace
