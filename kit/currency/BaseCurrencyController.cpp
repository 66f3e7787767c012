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
    // The double read gives the default only when the key is absent (or unreadable).
    TotalAmount = DatabaseManager::GetDouble(CurrencyName(CurrencyType), initialAmount);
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
    const auto& config = Configurations::Configs::GameConfigs;
    LoadState(config ? config->InitialLives : 0.0);
}

}  // namespace VeskKit::Currency
