/*
 * Keeps the skin catalogue's unlock flags in step with the database and decides when a locked
 * rewarded skin is offered. Awake registers the scene's instance and refreshes the catalogue;
 * CheckOffers goes through that instance, looks up a skin of each kind, compares the level with a
 * stored threshold and fires the pop-up's show event. A claim works on the static index left by
 * the last lookup, so a lookup has to come before it, and it ends in the same store, announce and
 * refresh steps as a choice from the collection.
 */
#include "game/features/offers/ShopOfferController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FindObjects.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/collection/SkinCatalogue.h"
#include "kit/configurations/Configs.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/uiview/ViewEvents.h"

using VeskKit::Configurations::Configs;
using VeskKit::Configurations::Constants;
using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Database::DatabaseManager;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

namespace {

// The stored value of an unlocked skin; any value above 0 reads as unlocked.
constexpr int kUnlocked = 7;

engine::SceneInstance<ShopOfferController> instance;

// Steps 1 to 3 of the refresh for one regular, rewarded or background record.
template <class Record>
void Refresh(Record& record) {
    // Any one of the three is enough: with price 0, a false flag and nothing stored, the skin
    // still comes out unlocked and 7 is written. A flag already true in memory is carried into the
    // store the same way.
    const bool unlocked =
        record.isUnlocked || record.price == 0 || DatabaseManager::GetInt(record.prefKey, 0) > 0;
    DatabaseManager::SetInt(record.prefKey, unlocked ? kUnlocked : 0);
    record.isUnlocked = DatabaseManager::GetInt(record.prefKey, 0) > 0;
}

template <class List>
void RefreshAll(List& list) {
    for (auto& record : list) Refresh(record);
}

template <class List>
void UnlockPremium(List& list) {
    // Sets the flag in memory only; no store entry is written for premium skins here.
    for (auto& record : list) record.isUnlocked = true;
}

void UnlockAndApply(const std::string& key, std::string_view indexKey, std::string_view groupKey,
                    ShopItemUnlockType type, int index,
                    void (*announce)(ShopItemUnlockType, int)) {
    // The key has to be stored before the refresh, which reads it to set the record's flag. The
    // announcement runs in between, when the stored choice is complete but the catalogue flag may
    // still read false.
    DatabaseManager::SetInt(key, kUnlocked);
    DatabaseManager::SetInt(indexKey, index);
    // Saved beside the index because the same index can occur in several lists of a kind. The
    // number is the enum's value, so renumbering the enum changes what existing saves mean.
    DatabaseManager::SetInt(groupKey, static_cast<int>(type));
    announce(type, index);
    ShopOfferController::UpdateShopData();
}

// The level the offers are measured against: the replay counter once normal levels repeat.
int OfferLevel() {
    const int repeat = Orvane::Tools::GlobalPrefs::RepeatLevels();
    // With a repeat count of 3 and a normal level of 50 this gives 3.
    return repeat > 0 ? repeat : Orvane::Tools::GlobalPrefs::NormalModeCurrentLevel();
}

// Steps 2 to 5 of an offer check; returns the threshold it used.
int CheckThreshold(int firstShowLevel, int step, std::string_view key, Views view) {
    // With a first level of 9, a step of 10 and the player at level 25: nothing stored gives 9, so
    // the offer shows and 19 is stored; the next check shows it again and stores 29; the one after
    // finds 25 below 29 and leaves the store alone.
    const int threshold = std::max(firstShowLevel, DatabaseManager::GetInt(key, 0));
    if (OfferLevel() < threshold)
        return threshold;
    // Saved before the event fires, so a check started by a listener would already meet the new
    // threshold; the caller gets the old one.
    DatabaseManager::SetInt(key, threshold + step);
    EM::DoFireShowViewEvent({view});
    return threshold;
}

}  // namespace

void ShopOfferController::Awake() {
    instance.Register(*this);
    UpdateShopData();
}

void ShopOfferController::OnDestroy() {
    instance.Unregister(*this);
}

ShopOfferController* ShopOfferController::Find() {
    return instance.Get();
}

VeskKit::Configurations::CollectionConfig* ShopOfferController::CollectionConfig() {
    return Configs::collectionConfig.get();
}

void ShopOfferController::UpdateShopData() {
    auto* config = CollectionConfig();
    if (!config)
        return;
    RefreshAll(config->backs);
    RefreshAll(config->ropeData.ropeDataRegular);
    RefreshAll(config->ropeData.ropeDataRewarded);
    UnlockPremium(config->ropeData.ropeDataPremium);
    RefreshAll(config->pinData.pinRegular);
    RefreshAll(config->pinData.pinRewarded);
    UnlockPremium(config->pinData.pinPremium);
}

void ShopOfferController::UnlockAndApplyRopeFromCollection(const std::string& key,
                                                           ShopItemUnlockType type, int index) {
    UnlockAndApply(key, Constants::ROPE_MAT_ID, Constants::ROPE_SKIN_TYPE, type, index,
                   EM::DoFireRopeUpdateFromOffer);
}

void ShopOfferController::UnlockAndApplyPinFromCollection(const std::string& key,
                                                          ShopItemUnlockType type, int index) {
    UnlockAndApply(key, Constants::PIN_INDEX, Constants::PIN_SKIN_TYPE, type, index,
                   EM::DoFirePinUpdateFromOffer);
}

void ShopOfferController::UnlockAndApplyBackFromCollection(const std::string& key,
                                                           ShopItemUnlockType type, int index) {
    UnlockAndApply(key, Constants::BACK_MAT_ID, Constants::BACK_SKIN_TYPE, type, index,
                   EM::DoFireBackUpdateFromCollection);
}

void ShopOfferController::CheckOffers() {
    ShopOfferController* controller = Find();
    if (!controller)
        return;
    // One call can fire both offers: at level 14, with the default first levels and nothing
    // stored, rope (9) and pin (14) each pass.
    controller->CheckOfferRope();
    controller->CheckOfferPin();
}

void ShopOfferController::CheckOfferRope() {
    // With no locked rewarded rope left, the stored threshold does not move.
    if (GetRopeOffer() < 0)
        return;
    _currentNormalModeLevel = OfferLevel();
    _lastRopeOfferShowLevel = CheckThreshold(firstRopeOfferShowLevel, nextRopeOfferThreshold,
                                             Constants::LAST_ROPE_OFFER_SHOW_LEVEL,
                                             Views::RopeOffer);
}

void ShopOfferController::CheckOfferPin() {
    if (GetPinOffer() < 0)
        return;
    _currentNormalModeLevel = OfferLevel();
    _lastPinOfferShowLevel = CheckThreshold(firstPinOfferShowLevel, nextPinOfferThreshold,
                                            Constants::LAST_PIN_OFFER_SHOW_LEVEL, Views::PinOffer);
}

int ShopOfferController::GetRopeOffer() {
    const auto* config = CollectionConfig();
    // A missing catalogue gives the same -1 as one with nothing left to offer.
    currentRopeOffer = config ? FirstLockedRewarded(*config, CollectionType::Ropes) : -1;
    return currentRopeOffer;
}

int ShopOfferController::GetPinOffer() {
    const auto* config = CollectionConfig();
    currentPinOffer = config ? FirstLockedRewarded(*config, CollectionType::Pins) : -1;
    return currentPinOffer;
}

void ShopOfferController::UnlockAndApplyRope() {
    const auto* config = CollectionConfig();
    // The index comes from an earlier lookup, so it is checked against the list as it is now; -1
    // is turned away before the cast to an unsigned type.
    if (!config || currentRopeOffer < 0 ||
        static_cast<size_t>(currentRopeOffer) >= config->ropeData.ropeDataRewarded.size())
        return;
    const auto& rope = config->ropeData.ropeDataRewarded[static_cast<size_t>(currentRopeOffer)];
    UnlockAndApplyRopeFromCollection(rope.prefKey,
                                     ShopItemUnlockType::RewardAd, currentRopeOffer);
}

void ShopOfferController::UnlockAndApplyPin() {
    const auto* config = CollectionConfig();
    if (!config || currentPinOffer < 0 ||
        static_cast<size_t>(currentPinOffer) >= config->pinData.pinRewarded.size())
        return;
    const auto& pin = config->pinData.pinRewarded[static_cast<size_t>(currentPinOffer)];
    UnlockAndApplyPinFromCollection(pin.prefKey,
                                    ShopItemUnlockType::RewardAd, currentPinOffer);
}

namespace {
const engine::ComponentRegistration<ShopOfferController> registration(
    "ShopOfferController", [](ShopOfferController& c, const engine::FieldReader& fields) {
        c.firstRopeOfferShowLevel = fields.Int("firstRopeOfferShowLevel", c.firstRopeOfferShowLevel);
        c.nextRopeOfferThreshold = fields.Int("nextRopeOfferThreshold", c.nextRopeOfferThreshold);
        c.firstPinOfferShowLevel = fields.Int("firstPinOfferShowLevel", c.firstPinOfferShowLevel);
        c.nextPinOfferThreshold = fields.Int("nextPinOfferThreshold", c.nextPinOfferThreshold);
    });
}  // namespace
