/*
 * Answers questions about the skin catalogue so that callers need not know its separate lists for
 * each kind and group. A skin is addressed by kind, group and index, and the lookups turn that
 * address into a group size, a card record, or the look of a rope or pin. They all go through one
 * bounds-checked helper, so an address with no record gives an empty result. ReadChoice is the one
 * function here that touches the database; the others only read the config passed in.
 */
#include "game/features/collection/SkinCatalogue.h"

#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

using VeskKit::Configurations::CollectionConfig;
using VeskKit::Configurations::Constants;
using VeskKit::Configurations::RopeColor;
using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Database::DatabaseManager;

namespace {

struct ChoiceKeys {
    std::string_view group, index;
};

// Gives the pair of database keys that hold a kind's saved group and index. ReadChoice uses the
// same pair to read and to correct, so the two cannot drift apart.
ChoiceKeys KeysOf(CollectionType kind) {
    switch (kind) {
        case CollectionType::Pins:
            return {Constants::PIN_SKIN_TYPE, Constants::PIN_INDEX};
        case CollectionType::Ropes:
            return {Constants::ROPE_SKIN_TYPE, Constants::ROPE_MAT_ID};
        case CollectionType::Backs:
            break;
    }
    return {Constants::BACK_SKIN_TYPE, Constants::BACK_MAT_ID};
}

// The record at `index` of `list`, or null.
template <class List>
const typename List::value_type* At(const List& list, int index) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. The pointer
    // refers into the list itself and is good only as long as the list is unchanged.
    return index >= 0 && static_cast<size_t>(index) < list.size()
               ? &list[static_cast<size_t>(index)]
               : nullptr;
}

// Used for rewarded records as well as regular ones, because both carry an unlock state and a
// price.
template <class Record>
SkinRecord Regular(const Record& r) {
    return {r.prefKey, r.isUnlocked, r.price, r.spIcon};
}
// A premium record is reported as unlocked with a price of 0, whatever the config holds, so a
// tapped premium card is applied at once and never offered for coins.
template <class Record>
SkinRecord Premium(const Record& r) {
    return {r.prefKey, true, 0, r.spIcon};
}

}  // namespace

// Returns -1 for a group the kind does not have and 0 for one that exists but is empty. ReadChoice
// depends on the difference. Backgrounds have group 0 only.
int GroupSize(const CollectionConfig& config, CollectionType kind, ShopItemUnlockType group) {
    const int g = static_cast<int>(group);
    switch (kind) {
        case CollectionType::Ropes: {
            const auto& ropes = config.ropeData;
            return g == 0   ? static_cast<int>(ropes.ropeDataRegular.size())
                   : g == 1 ? static_cast<int>(ropes.ropeDataRewarded.size())
                   : g == 2 ? static_cast<int>(ropes.ropeDataPremium.size())
                            : -1;
        }
        case CollectionType::Pins: {
            const auto& pins = config.pinData;
            return g == 0   ? static_cast<int>(pins.pinRegular.size())
                   : g == 1 ? static_cast<int>(pins.pinRewarded.size())
                   : g == 2 ? static_cast<int>(pins.pinPremium.size())
                            : -1;
        }
        case CollectionType::Backs:
            return g == 0 ? static_cast<int>(config.backs.size()) : -1;
    }
    return -1;
}

// Reads the saved choice and repairs its index if the group has shrunk or the value is bad. With
// 12 regular ropes, a saved 15 is rewritten as 0 while 11 is kept. The group itself is never
// corrected.
SkinChoice ReadChoice(const CollectionConfig& config, CollectionType kind) {
    const ChoiceKeys keys = KeysOf(kind);
    SkinChoice choice;
    choice.group = static_cast<ShopItemUnlockType>(DatabaseManager::GetInt(keys.group, 0));
    choice.index = DatabaseManager::GetInt(keys.index, 0);
    const int size = GroupSize(config, kind, choice.group);
    // A size of -1 means an unknown group, and its index is left alone. In an empty group every
    // index is out of range and becomes 0, which still has no record, so callers must allow for an
    // empty lookup.
    if (size >= 0 && (choice.index < 0 || choice.index >= size)) {
        DatabaseManager::SetInt(keys.index, 0);
        choice.index = DatabaseManager::GetInt(keys.index, 0);
    }
    return choice;
}

// Finds the record and reduces it to the fields a card needs. An unknown group, or an index
// outside the list, leaves the switch and ends in nullopt.
std::optional<SkinRecord> RecordAt(const CollectionConfig& config, CollectionType kind,
                                   SkinChoice skin) {
    const int g = static_cast<int>(skin.group);
    switch (kind) {
        case CollectionType::Ropes:
            if (g == 0)
                if (auto* r = At(config.ropeData.ropeDataRegular, skin.index))
                    return Regular(*r);
            if (g == 1)
                if (auto* r = At(config.ropeData.ropeDataRewarded, skin.index))
                    return Regular(*r);
            if (g == 2)
                if (auto* r = At(config.ropeData.ropeDataPremium, skin.index))
                    return Premium(*r);
            break;
        case CollectionType::Pins:
            if (g == 0)
                if (auto* r = At(config.pinData.pinRegular, skin.index))
                    return Regular(*r);
            if (g == 1)
                if (auto* r = At(config.pinData.pinRewarded, skin.index))
                    return Regular(*r);
            if (g == 2)
                if (auto* r = At(config.pinData.pinPremium, skin.index))
                    return Premium(*r);
            break;
        case CollectionType::Backs:
            if (g == 0)
                if (auto* r = At(config.backs, skin.index))
                    return Regular(*r);
            break;
    }
    return std::nullopt;
}

// The look points at the materials inside the config's record, so it must not outlive the config.
std::optional<RopeLook> RopeLookAt(const CollectionConfig& config, SkinChoice skin) {
    const auto& ropes = config.ropeData;
    switch (static_cast<int>(skin.group)) {
        case 0:
            if (auto* r = At(ropes.ropeDataRegular, skin.index))
                return RopeLook{&r->matRopes, RopeScroll::Of(*r, r->scrollEmis)};
            break;
        case 1:
            if (auto* r = At(ropes.ropeDataRewarded, skin.index))
                return RopeLook{&r->matRopes, RopeScroll::Of(*r, r->scrollEmis)};
            break;
        case 2:
            // Premium records name their emission scroll differently, which is why this case is
            // written out and not shared with the other two.
            if (auto* r = At(ropes.ropeDataPremium, skin.index))
                return RopeLook{&r->matRopes, RopeScroll::Of(*r, r->scrollEmission)};
            break;
    }
    return std::nullopt;
}

std::optional<PinLook> PinLookAt(const CollectionConfig& config, SkinChoice skin,
                                 RopeColor color) {
    const auto& pins = config.pinData;
    const auto c = static_cast<size_t>(color);
    // The first regular pin takes its material from a list of its own, pinMatsDefault. Index 0 of
    // the rewarded or premium group does not count as the default pin.
    const bool defaultPin = skin.group == ShopItemUnlockType::Currency && skin.index == 0;
    // The colour's number picks the material, and a colour beyond the end of pinMats falls back to
    // the first entry there.
    const std::string& material =
        c < pins.pinMats.size() ? (defaultPin ? pins.pinMatsDefault : pins.pinMats)[c]
                                : pins.pinMats[0];
    switch (static_cast<int>(skin.group)) {
        case 0:
            if (auto* r = At(pins.pinRegular, skin.index))
                return PinLook{r->item, r->matIndex, material};
            break;
        case 1:
            if (auto* r = At(pins.pinRewarded, skin.index))
                return PinLook{r->item, r->matIndex, material};
            break;
        case 2:
            if (auto* r = At(pins.pinPremium, skin.index))
                return PinLook{r->item, r->matIndex, material};
            break;
    }
    return std::nullopt;
}

// Scans in list order, so unlock states of true, false, false give 1. An empty list, or one with
// everything unlocked, gives -1. Any kind other than Pins is answered from the rope list.
int FirstLockedRewarded(const CollectionConfig& config, CollectionType kind) {
    const auto first = [](const auto& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].isUnlocked)
                return static_cast<int>(i);
        }
        return -1;
    };
    return kind == CollectionType::Pins ? first(config.pinData.pinRewarded)
                                        : first(config.ropeData.ropeDataRewarded);
}
