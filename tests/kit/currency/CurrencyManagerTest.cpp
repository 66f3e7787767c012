/*
 * Checks the coin and life balances: what they start from, how changes are stored and announced,
 * and how damaged stored values are read. Balances are changed through CurrencyManager and
 * compared with what DatabaseManager finds in the store. Both work on shared state, so the current
 * preferences and GameConfigs, which gives the initial lives, must be in place before the first
 * balance is read.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "kit/configurations/Configs.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "support/EngineFixture.h"

namespace {

using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Database::DatabaseManager;
namespace Events = VeskKit::Events::EventManager;

class CurrencyManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        auto config = std::make_unique<VeskKit::Configurations::GameConfig>();
        config->InitialLives = 5;
        VeskKit::Configurations::Configs::GameConfigs = std::move(config);
    }
    // The current preferences point at a member of this fixture, so they are detached before it is
    // destroyed.
    void TearDown() override {
        engine::Preferences::SetCurrent(nullptr);
        VeskKit::Configurations::Configs::GameConfigs.reset();
    }
    engine::Preferences prefs;  // in memory
};

TEST_F(CurrencyManagerTest, FirstRunStartsWithNoCoinsAndTheInitialLivesAndStoresNothing) {
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 0.0);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Lives), 5.0);
    // No first balance is -1, so getting this default back shows that reading the balance wrote
    // nothing under the key.
    EXPECT_EQ(DatabaseManager::GetDouble("Coins", -1.0), -1.0);
    EXPECT_EQ(DatabaseManager::GetDouble("Lives", -1.0), -1.0);
}

TEST_F(CurrencyManagerTest, ChangesAreStoredAtOnceAndAnnouncedOnlyWhenAsked) {
    int announced = 0;
    struct Listener {
        int* count;
        void Heard(VeskKit::Currency::Currency) { ++*count; }
    } listener{&announced};
    Events::OnUpdateCurrency += VeskKit::Events::Bind<&Listener::Heard>(&listener);
    CurrencyManager::AddCurrency(Currency::Coins, 50, false);
    EXPECT_EQ(DatabaseManager::GetDouble("Coins", 0), 50.0);
    EXPECT_EQ(announced, 0);
    CurrencyManager::AddCurrency(Currency::Coins, 550.5, true);
    EXPECT_EQ(announced, 1);
    // 50 + 550.5 = 600.5, and exactly that much is sufficient; a hundredth more is not.
    EXPECT_TRUE(CurrencyManager::HasSufficientCurrency(Currency::Coins, 600.5));
    EXPECT_FALSE(CurrencyManager::HasSufficientCurrency(Currency::Coins, 600.51));
    // 600.5 - 700 = -99.5: the deduction does not check the balance first.
    CurrencyManager::DeductCurrency(Currency::Coins, 700, false);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), -99.5) << "no bounds are enforced";
    // The event outlives this local listener, which was bound by address, so it must be removed
    // before the function returns.
    Events::OnUpdateCurrency -= VeskKit::Events::Bind<&Listener::Heard>(&listener);
}

// A balance in a valid save that no play can make (NaN, infinite, negative, past the largest
// whole count) is damaged: it reads as the initial amount, and the next change stores a sound one.
TEST(CurrencyBoundsTest, ABalanceOutsideItsBoundsReadsAsTheInitialAmount) {
    auto config = std::make_unique<VeskKit::Configurations::GameConfig>();
    config->InitialLives = 5;
    VeskKit::Configurations::Configs::GameConfigs = std::move(config);
    for (const char* stored : {"nan", "inf", "-3", "1e308"}) {
        SCOPED_TRACE(stored);
        engine::Preferences prefs;
        engine::Preferences::SetCurrent(&prefs);
        // Written as text to get exactly this stored form, and before the engine starts, because
        // that is when the balances are read.
        DatabaseManager::SetString("Coins", stored);
        DatabaseManager::SetString("Lives", stored);
        engine::VirtualClock clock;
        engine::Engine run(clock);  // each start reads the balances afresh
        EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 0.0);
        EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Lives), 5.0);
        CurrencyManager::AddCurrency(Currency::Coins, 20, false);
        // The 20 is added to the initial 0 and not to the damaged value, so the store is sound
        // again after one change.
        EXPECT_EQ(DatabaseManager::GetDouble("Coins", -1.0), 20.0);
        engine::Preferences::SetCurrent(nullptr);
    }
    VeskKit::Configurations::Configs::GameConfigs.reset();
}

}  // namespace
