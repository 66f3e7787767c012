#pragma once
// Holds one currency's balance, loaded from the store once and written back on every change.

#include "engine/core/Component.h"
#include "kit/currency/Currency.h"

namespace VeskKit::Currency {

class BaseCurrencyController : public engine::Component {
public:
    double TotalAmount = 0.0;
    Currency CurrencyType = Currency::Coins;

    // Sets the currency and loads its balance.
    virtual void Initialize() = 0;

    void Add(double value);
    void Deduct(double value);
    // The stored balance, or `initialAmount` when none is stored yet.
    void LoadState(double initialAmount);
    void SaveState();
};

class CoinsCurrencyManager final : public BaseCurrencyController {
public:
    void Initialize() override;
};

class LivesCurrencyManager final : public BaseCurrencyController {
public:
    // A new player starts with the configured initial lives.
    void Initialize() override;
};

}  // namespace VeskKit::Currency
