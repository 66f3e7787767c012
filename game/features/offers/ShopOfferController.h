#pragma once
// The skin shop's rules, one instance placed in the menu scene and reached through static calls:
//
// The catalogue half: refreshing every skin's unlock state from the store (a skin once unlocked,
// or free, stays unlocked for good) and the unlock-and-apply operations every unlocking path ends
// in (the collection screen and the offers): store 7 under the skin's key, make it the current
// choice of its kind, announce it, refresh.
//
// The offer half: after each level load, the first still-locked rewarded rope (and pin) is
// offered for a rewarded advertisement once the player's level reaches the offer's threshold.
// The threshold starts at the first-show level and moves on by a fixed step from the previous
// threshold each time an offer shows, so a player far past it meets the offer on consecutive
// loads until it has caught up.

#include "engine/core/Component.h"
#include "game/features/collection/CollectionType.h"
#include "kit/configurations/CollectionConfig.h"

class ShopOfferController final : public engine::Component {
public:
    int firstRopeOfferShowLevel = 9;
    int nextRopeOfferThreshold = 10;
    int firstPinOfferShowLevel = 14;
    int nextPinOfferThreshold = 10;
    int _currentNormalModeLevel = 0;
    int _lastRopeOfferShowLevel = 0;
    int _lastPinOfferShowLevel = 0;
    // The skins on offer, as indices into the rewarded lists (-1: none), set by every lookup.
    static inline int currentRopeOffer = -1;
    static inline int currentPinOffer = -1;

    void Awake() override;
    void OnDestroy() override;

    // The catalogue; null when its asset is missing.
    static VeskKit::Configurations::CollectionConfig* CollectionConfig();
    static void UpdateShopData();
    static void UnlockAndApplyRopeFromCollection(const std::string& key,
                                                 VeskKit::Configurations::ShopItemUnlockType type,
                                                 int index);
    static void UnlockAndApplyPinFromCollection(const std::string& key,
                                                VeskKit::Configurations::ShopItemUnlockType type,
                                                int index);
    static void UnlockAndApplyBackFromCollection(const std::string& key,
                                                 VeskKit::Configurations::ShopItemUnlockType type,
                                                 int index);

    static void CheckOffers();
    // The first locked rewarded rope (pin), also kept as the current offer; -1 when none.
    static int GetRopeOffer();
    static int GetPinOffer();
    // Claims the current offer: unlocks it and makes it the current rope (pin).
    static void UnlockAndApplyRope();
    static void UnlockAndApplyPin();

private:
    static ShopOfferController* Find();
    void CheckOfferRope();
    void CheckOfferPin();
};
