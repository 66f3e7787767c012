#pragma once
// Every earning and spending of coins and lives goes through here. Each currency's controller is
// made on first use (on an object that survives scene loads) and serves for the rest of the run;
// every change is written to the store at once, so a restart restores the last balance.
// No bounds are enforced: callers check HasSufficientCurrency before spending.

#include "kit/currency/Currency.h"

namespace VeskKit::Currency {

class CurrencyManager {
public:
    static double GetCurrency(Currency currency);
    // With `update`, OnUpdateCurrency is fired after the balance is stored.
    static void AddCurrency(Currency currency, double amountToAdd, bool update);
    static void DeductCurrency(Currency currency, double amountToDeduct, bool update);
    // An equal balance is sufficient.
    static bool HasSufficientCurrency(Currency currency, double minAmount);
};

}  // namespace VeskKit::Currency
