#pragma once
// The skin catalogue as every reader sees it: a skin by kind, group and index, the current choice
// of each kind from the store, and what a rope or pin skin puts on the board. Plain functions over
// the catalogue; the unlock-and-apply operations are ShopOfferController's.

#include <optional>
#include <string>

#include "game/features/collection/CollectionType.h"
#include "game/features/rope/RopeScroll.h"
#include "kit/configurations/CollectionConfig.h"

struct SkinChoice {
    VeskKit::Configurations::ShopItemUnlockType group =
        VeskKit::Configurations::ShopItemUnlockType::Currency;
    int index = 0;
};

// Group 2, the premium group, has no name of its own in ShopItemUnlockType.
inline constexpr auto kPremiumGroup = static_cast<VeskKit::Configurations::ShopItemUnlockType>(2);

// How many skins the group of that kind lists; -1 for a group the kind does not have
// (backgrounds have only the regular group).
int GroupSize(const VeskKit::Configurations::CollectionConfig& config, CollectionType kind,
              VeskKit::Configurations::ShopItemUnlockType group);

// The current choice of a kind: its group and index keys. An index outside its group's list is
// stored back as 0 and read as 0; the group key is left as it is.
SkinChoice ReadChoice(const VeskKit::Configurations::CollectionConfig& config, CollectionType kind);

// What a card shows of a skin: premium skins have no price and are always unlocked.
struct SkinRecord {
    std::string prefKey;
    bool isUnlocked = false;
    int price = 0;
    std::string spIcon;
};
std::optional<SkinRecord> RecordAt(const VeskKit::Configurations::CollectionConfig& config,
                                   CollectionType kind, SkinChoice skin);

struct RopeLook {
    const VeskKit::Configurations::ColorMaterials* matRopes = nullptr;
    RopeScroll scroll;
};
std::optional<RopeLook> RopeLookAt(const VeskKit::Configurations::CollectionConfig& config,
                                   SkinChoice skin);

struct PinLook {
    std::string item;  // the model's template
    int matIndex = 0;
    std::string colorMaterial;  // for the rope colour asked
};
// The default pin (regular, index 0) takes its colours from pinMatsDefault, every other pin from
// pinMats.
std::optional<PinLook> PinLookAt(const VeskKit::Configurations::CollectionConfig& config,
                                 SkinChoice skin, VeskKit::Configurations::RopeColor color);

// The first rewarded record of the kind (ropes or pins) that is still locked: the skin an offer
// gives; -1 when every one is unlocked.
int FirstLockedRewarded(const VeskKit::Configurations::CollectionConfig& config,
                        CollectionType kind);
