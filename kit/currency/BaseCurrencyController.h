#pragma once
// Holds one currency's balance, loaded from the store once and written back on every change.

#include "engine/core/Component.h"
#include "kit/currency/Currency.h"

namespace VeskKit::Currency {

class BaseCurrencyController : public engine::Component {
public:
    // What a stored balance may be. Above 2^53 a double no longer counts whole coins one by one,
    // so no balance earned in play is there; a stored value outside (negative, NaN, infinite, a
    // hand-edited 1e308) is damaged and reads as the initial amount, logged once.
    static constexpr double kMinBalance = 0.0;
    static constexpr double kMaxBalance = 9007199254740992.0;

    double TotalAmount = 0.0;
    Currency CurrencyType = Currency::Coins;

    // Sets the currency and loads its balance.
    virtual void Initialize() = 0;

    void Add(double value);
    void Deduct(double value);
    // The stored balance, or `initialAmount` when none is stored yet or it is damaged.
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
