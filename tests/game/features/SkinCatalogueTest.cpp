/*
 * Checks the skin catalogue, who owns which skin, and when a skin is offered. Each record has a
 * prefKey under which DatabaseManager stores its state, and UpdateShopData brings that value and
 * the record's isUnlocked into line, storing 7 for the owned skins checked here and 0 for the
 * locked ones. Choosing a skin stores its group and index, announces the choice and then refreshes
 * the records. CheckOffers compares the current normal level with a stored threshold and shows an
 * offer view, which the tests read back from the EventJournal.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/collection/SkinCatalogue.h"
#include "game/features/offers/ShopOfferController.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/events/Handler.h"
#include "tests/game/features/SkinsFixture.h"

namespace {

using skins_testing::SkinsFixture;
using VeskKit::Configurations::CollectionConfig;
using VeskKit::Configurations::ShopItem;
using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Database::DatabaseManager;
namespace EM = VeskKit::Events::EventManager;

class SkinCatalogueTest : public SkinsFixture {};

TEST_F(SkinCatalogueTest, TheShippedCatalogueHasEveryGroupFilledAndEveryKeyOnce) {
    const CollectionConfig& c = Catalogue();
    // The sizes are lower bounds, so skins can be added without touching this test.
    EXPECT_GE(c.ropeData.ropeDataRegular.size(), 8u);
    EXPECT_GE(c.ropeData.ropeDataRewarded.size(), 5u);
    EXPECT_GE(c.ropeData.ropeDataPremium.size(), 2u);
    EXPECT_GE(c.pinData.pinRegular.size(), 8u);
    EXPECT_GE(c.pinData.pinRewarded.size(), 5u);
    EXPECT_GE(c.pinData.pinPremium.size(), 2u);
    EXPECT_GE(c.backs.size(), 6u);
    std::vector<std::string> keys;
    // A generic lambda, because the lists hold different record types that share only the prefKey
    // used here.
    const auto add = [&keys](const auto& list) {
        for (const auto& r : list) keys.push_back(r.prefKey);
    };
    add(c.backs);
    add(c.ropeData.ropeDataRegular);
    add(c.ropeData.ropeDataRewarded);
    add(c.ropeData.ropeDataPremium);
    add(c.pinData.pinRegular);
    add(c.pinData.pinRewarded);
    add(c.pinData.pinPremium);
    std::sort(keys.begin(), keys.end());
    // Sorting puts equal keys side by side, so reaching the end means there are none. Two skins
    // with one key would share their stored state, and unlocking one would unlock the other.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    // Regular rope 0 is free and the prices rise; rewarded skins carry a price so that they stay
    // locked until their advertisement is watched.
    const auto& ropes = c.ropeData.ropeDataRegular;
    EXPECT_EQ(ropes[0].price, 0);
    for (size_t i = 1; i < ropes.size(); ++i) EXPECT_GT(ropes[i].price, ropes[i - 1].price);
    for (const auto& r : c.ropeData.ropeDataRewarded) EXPECT_GT(r.price, 0) << r.prefKey;
    for (const auto& p : c.pinData.pinRewarded) EXPECT_GT(p.price, 0) << p.prefKey;
}

TEST_F(SkinCatalogueTest, AFreshInstallOwnsTheFreeSkinsAndTheAuthoredUnlockedOnesOnly) {
    // A non-const reference, because the test edits the records in place before the refresh.
    CollectionConfig& c = Catalogue();
    c.ropeData.ropeDataRegular[2].isUnlocked = true;          // authored unlocked
    DatabaseManager::SetInt(c.ropeData.ropeDataRegular[3].prefKey, 1);  // any value above 0
    ShopOfferController::UpdateShopData();
    // Each record stands for one rule: regular rope 0 is owned because its price is 0, rope 2
    // through its authored flag, rope 3 through the stored 1, which the refresh raises to 7. Rope
    // 1 has none of these and stays locked.
    for (const auto& [record, stored] :
         {std::pair<const ShopItem*, int>{&c.ropeData.ropeDataRegular[0], 7},
          {&c.ropeData.ropeDataRegular[1], 0},
          {&c.ropeData.ropeDataRegular[2], 7},
          {&c.ropeData.ropeDataRegular[3], 7},
          {&c.ropeData.ropeDataRewarded[0], 0},
          {&c.pinData.pinRegular[0], 7},
          {&c.pinData.pinRewarded[0], 0},
          {&c.backs[0], 7},
          {&c.backs[1], 0}}) {
        // The default of -1 tells a key that was never written from a stored 0, so locked skins
        // must have their 0 written too.
        EXPECT_EQ(DatabaseManager::GetInt(record->prefKey, -1), stored) << record->prefKey;
        EXPECT_EQ(record->isUnlocked, stored > 0) << record->prefKey;
    }
    EXPECT_TRUE(c.ropeData.ropeDataPremium[0].isUnlocked);
    EXPECT_TRUE(c.pinData.pinPremium[1].isUnlocked);
}

TEST_F(SkinCatalogueTest, AStoredIndexOutsideItsGroupReadsAndIsStoredAsZero) {
    struct Case {
        int group, index, read;
    };
    // In group 1 the indexes 12 and -1 fall outside and read as 0, while 4 is kept. In group 2
    // index 2 is already one too far. With group 5 no range is applied and 9 comes back unchanged.
    for (const Case c : {Case{1, 12, 0}, Case{1, -1, 0}, Case{1, 4, 4}, Case{2, 2, 0},
                         Case{0, 7, 7}, Case{5, 9, 9}}) {
        DatabaseManager::SetInt("RopeSkinType", c.group);
        DatabaseManager::SetInt("ROPE_MAT_ID", c.index);
        const SkinChoice choice = ReadChoice(Catalogue(), CollectionType::Ropes);
        EXPECT_EQ(choice.index, c.read) << c.group << "/" << c.index;
        // Reading also repairs: the corrected index is written back to the store.
        EXPECT_EQ(DatabaseManager::GetInt("ROPE_MAT_ID", -1), c.read);
        EXPECT_EQ(DatabaseManager::GetInt("RopeSkinType", -1), c.group) << "the group stays";
    }
}

TEST_F(SkinCatalogueTest, UnlockingAndApplyingStoresTheChoiceAndAnnouncesItBeforeTheRefresh) {
    const auto& pin = Catalogue().pinData.pinRewarded[3];
    // Notes the record's state at the moment of the event. The flag starts as true, so the check
    // further down also fails if the event never arrives.
    struct Listener {
        const CollectionConfig::Pin* pin;
        bool unlockedWhenAnnounced = true;
        std::pair<ShopItemUnlockType, int> announced{};
        void OnPin(ShopItemUnlockType group, int index) {
            announced = {group, index};
            unlockedWhenAnnounced = pin->isUnlocked;
        }
    } listener{&pin};
    EM::OnPinUpdateFromOffer += VeskKit::Events::Bind<&Listener::OnPin>(&listener);
    ShopOfferController::UnlockAndApplyPinFromCollection(pin.prefKey, ShopItemUnlockType::RewardAd,
                                                         3);
    // The listener is a local variable and the event outlives it, so it has to be removed before
    // the test ends.
    EM::OnPinUpdateFromOffer -= VeskKit::Events::Bind<&Listener::OnPin>(&listener);
    const auto [announced, unlockedWhenAnnounced] =
        std::pair(listener.announced, listener.unlockedWhenAnnounced);
    EXPECT_EQ(DatabaseManager::GetInt("SELECTED_PIN", -1), 3);
    EXPECT_EQ(DatabaseManager::GetInt("PinSkinType", -1), 1);
    // The stored value is already 7 and the flag true by the time the call returns, although
    // listeners still saw the pin as locked.
    EXPECT_EQ(DatabaseManager::GetInt(pin.prefKey, -1), 7);
    EXPECT_EQ(announced, std::make_pair(ShopItemUnlockType::RewardAd, 3));
    EXPECT_FALSE(unlockedWhenAnnounced) << "the refresh runs after the announcement";
    EXPECT_TRUE(pin.isUnlocked);
}

class SkinOfferTest : public SkinsFixture {
protected:
    // The base set-up comes first, so that the shop object is created in the fixture's finished
    // scene.
    void SetUp() override {
        SkinsFixture::SetUp();
        engine::GameObject::Create("Shop").AddComponent<ShopOfferController>();
    }
    // The journal writes the view name inside the entry, so the name given must match it exactly
    // to be counted.
    int Shown(const std::string& view) {
        const auto recent = VeskKit::Events::EventJournal::Recent();
        return static_cast<int>(std::count(recent.begin(), recent.end(), "OnShowView(" + view + ")"));
    }
};

TEST_F(SkinOfferTest, TheRopeOfferShowsFromItsThresholdAndMovesItOnByTenFromThePreviousOne) {
    struct Case {
        int storedThreshold, level;
        bool shown;
        int thresholdAfter;
    };
    // A stored 0 counts as a first threshold of 9: level 8 shows nothing and level 9 shows the
    // offer and stores 19. The step is added to the threshold and not to the level, so level 40
    // with nothing stored also gives 19, and with 39 stored it gives 49.
    for (const Case c : {Case{0, 8, false, 0}, Case{0, 9, true, 19}, Case{19, 18, false, 19},
                         Case{19, 19, true, 29}, Case{0, 40, true, 19}, Case{39, 40, true, 49}}) {
        DatabaseManager::SetInt("LastRopeOfferShowLevel", c.storedThreshold);
        // Puts the pin threshold above every level used here, so only the rope offer can show.
        DatabaseManager::SetInt("LastPinOfferShowLevel", 1000);
        Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(c.level);
        VeskKit::Events::EventJournal::Clear();
        ShopOfferController::CheckOffers();
        EXPECT_EQ(Shown("RopeOffer"), c.shown ? 1 : 0) << c.storedThreshold << "@" << c.level;
        // When nothing is shown the key must stay as it was, so a stored 0 remains 0.
        EXPECT_EQ(DatabaseManager::GetInt("LastRopeOfferShowLevel", -1), c.thresholdAfter);
        EXPECT_EQ(Shown("PinOffer"), 0);
    }
}

TEST_F(SkinOfferTest, WithEveryRewardedPinUnlockedThePinCheckStopsAndLeavesItsKey) {
    for (auto& pin : Catalogue().pinData.pinRewarded) pin.isUnlocked = true;
    // Level 30 is past the threshold of 14, so the lack of a locked rewarded pin is the only thing
    // that holds the offer back.
    Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(30);
    DatabaseManager::SetInt("LastPinOfferShowLevel", 14);
    ShopOfferController::CheckOffers();
    EXPECT_EQ(Shown("PinOffer"), 0);
    EXPECT_EQ(DatabaseManager::GetInt("LastPinOfferShowLevel", -1), 14);
    // -1 is the answer when no pin is left to offer, so a caller must test for it before using the
    // result as an index.
    EXPECT_EQ(ShopOfferController::GetPinOffer(), -1);
}

TEST_F(SkinOfferTest, ClaimingGivesTheFirstLockedRewardedRope) {
    auto& ropes = Catalogue().ropeData.ropeDataRewarded;
    // Ropes 0 and 1 get both the flag and the stored 7, the state an owned skin has after a
    // refresh, which leaves rope 2 as the first locked one.
    ropes[0].isUnlocked = ropes[1].isUnlocked = true;
    DatabaseManager::SetInt(ropes[0].prefKey, 7);
    DatabaseManager::SetInt(ropes[1].prefKey, 7);
    EXPECT_EQ(ShopOfferController::GetRopeOffer(), 2);
    ShopOfferController::UnlockAndApplyRope();
    EXPECT_EQ(DatabaseManager::GetInt("ROPE_MAT_ID", -1), 2);
    EXPECT_EQ(DatabaseManager::GetInt("RopeSkinType", -1), 1);
    EXPECT_TRUE(ropes[2].isUnlocked);
    // The claimed rope no longer counts as locked, so the next offer moves on to index 3.
    EXPECT_EQ(ShopOfferController::GetRopeOffer(), 3);
}

}  // namespace
