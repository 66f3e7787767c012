/*
 * Keeps a currency's balance in memory and writes it to the store after each Add or Deduct.
 * Initialize sets the currency first, because its name is the store key that LoadState and
 * SaveState use. No limits are applied here: 3 minus 5 is stored as -2, which the next LoadState
 * refuses in favour of the initial amount.
 */
#include "kit/currency/BaseCurrencyController.h"

#include "kit/configurations/Configs.h"
#include "kit/configurations/GameConfig.h"
#include "kit/database/DatabaseManager.h"

namespace VeskKit::Currency {

using Database::DatabaseManager;

void BaseCurrencyController::Add(double value) {
    TotalAmount += value;
    SaveState();
}

void BaseCurrencyController::Deduct(double value) {
    TotalAmount -= value;
    SaveState();
}

void BaseCurrencyController::LoadState(double initialAmount) {
    // The default comes back when the key is absent, unreadable or out of range.
    TotalAmount = DatabaseManager::GetDoubleInRange(CurrencyName(CurrencyType), initialAmount,
                                                    kMinBalance, kMaxBalance);
}

void BaseCurrencyController::SaveState() {
    DatabaseManager::SetDouble(CurrencyName(CurrencyType), TotalAmount);
}

void CoinsCurrencyManager::Initialize() {
    CurrencyType = Currency::Coins;
    LoadState(0.0);
}

void LivesCurrencyManager::Initialize() {
    CurrencyType = Currency::Lives;
    // Configs must be filled before lives are first used, or a new player starts with 0.
    const auto& config = Configurations::Configs::GameConfigs;
    LoadState(config ? config->InitialLives : 0.0);
}

}  // namespace VeskKit::Currency
