// How each configuration asset is read. Values of the wrong type are reported by the field
// reader (file, path, what was expected) and keep their defaults; authored fields that are
// missing are reported here.

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "kit/configurations/CollectionConfig.h"
#include "kit/configurations/GameConfig.h"
#include "kit/configurations/KnotfallConfig.h"
#include "kit/configurations/ViewConfig.h"

namespace VeskKit::Configurations {
namespace {

// Reports an authored field the asset leaves out; true when it is there.
bool Required(const engine::FieldReader& fields, std::string_view key, std::string_view what) {
    // Reporting does not stop the read: callers carry on with a fallback, so one pass can report
    // every missing field of an asset.
    if (fields.Has(key))
        return true;
    fields.Error(key, what);
    return false;
}

// A missing field gives 0 as well as the report, so a 0 in the config may mean either an authored
// zero or an absent value.
int32_t RequiredInt(const engine::FieldReader& fields, std::string_view key) {
    return Required(fields, key, "a whole number") ? fields.Int(key) : 0;
}

float RequiredFloat(const engine::FieldReader& fields, std::string_view key) {
    return Required(fields, key, "a number") ? fields.Float(key) : 0.0f;
}

// An absent list is accepted silently and leaves every name empty. A list of the wrong length is
// reported, yet the names that fit are still used: one name short fills every slot but the last.
ColorMaterials ReadColorMaterials(const engine::FieldReader& fields, std::string_view key) {
    ColorMaterials materials;
    if (!fields.Has(key))
        return materials;
    const std::vector<std::string> names = fields.Strings(key);
    if (names.size() != kRopeColorCount) {
        fields.Error(key, std::to_string(kRopeColorCount) + " material names, one per rope colour");
    }
    // Both bounds are needed: the first stops at the end of a short list, the second keeps surplus
    // names from running past the fixed array.
    for (size_t i = 0; i < names.size() && i < kRopeColorCount; ++i) materials[i] = names[i];
    return materials;
}

// Fills the ShopItem base that regular, rewarded and background records share. Premium records do
// not derive from it, so their readers set the key and flag themselves.
void ReadShopItem(const engine::FieldReader& fields, ShopItem& item) {
    item.prefKey = fields.String("prefKey");
    item.isUnlocked = fields.Bool("isUnlocked", false);
    item.price = fields.Int("price", 0);
    item.unlockType = fields.Enum("unlockType", ShopItemUnlockType::Currency);
}

// The look fields that regular, rewarded and premium ropes share.
template <class Rope>
void ReadRopeLook(const engine::FieldReader& fields, Rope& rope) {
    // The template relies on both rope types using the same member names. The emission flag is the
    // exception, so each caller reads its own after this.
    rope.spIcon = fields.String("spIcon");
    rope.scrollX = fields.Bool("scrollX", false);
    rope.scrollY = fields.Bool("scrollY", false);
    rope.speedScrollX = fields.Float("speedScrollX", 0.5f);
    rope.speedScrollY = fields.Float("speedScrollY", 0.5f);
    rope.speedEmissionScrollX = fields.Float("speedEmissionScrollX", 0.5f);
    rope.speedEmissionScrollY = fields.Float("speedEmissionScrollY", 0.5f);
    rope.scrollAlbedo = fields.Bool("scrollAlbedo", false);
    rope.scrollNormal = fields.Bool("scrollNormal", false);
    rope.matRopes = ReadColorMaterials(fields, "matRopes");
}

template <class PinRecord>
void ReadPinLook(const engine::FieldReader& fields, PinRecord& pin) {
    // Pin and PinPremium have no common base; matching member names are what let one template
    // serve both.
    pin.spIcon = fields.String("spIcon");
    pin.item = fields.String("item");
    pin.matIndex = fields.Int("matIndex", 0);
}

template <class Record, class ReadOne>
std::vector<Record> ReadList(const engine::FieldReader& fields, std::string_view key,
                             ReadOne readOne) {
    // The list gets its full size first and each record is then filled in place, so positions
    // match the asset's order. That order matters, because a skin is identified by its index
    // within its group. A count of zero gives an empty list.
    std::vector<Record> records(fields.Count(key));
    for (size_t i = 0; i < records.size(); ++i) readOne(fields.At(key, i), records[i]);
    return records;
}

void ReadRope(const engine::FieldReader& fields, CollectionConfig::RopeShopData& rope) {
    ReadShopItem(fields, rope);
    ReadRopeLook(fields, rope);
    // The key here is scrollEmis, off by default, while premium ropes use scrollEmission, on by
    // default. Swapping the two would make the authored value go unread.
    rope.scrollEmis = fields.Bool("scrollEmis", false);
}

void ReadPremiumRope(const engine::FieldReader& fields,
                     CollectionConfig::RopeShopDataPremium& rope) {
    // Only the key and the flag are read, since a premium record has no price or unlock type to
    // hold.
    rope.prefKey = fields.String("prefKey");
    rope.isUnlocked = fields.Bool("isUnlocked", false);
    ReadRopeLook(fields, rope);
    rope.scrollEmission = fields.Bool("scrollEmission", true);
}

void ReadPin(const engine::FieldReader& fields, CollectionConfig::Pin& pin) {
    ReadShopItem(fields, pin);
    ReadPinLook(fields, pin);
}

void ReadPremiumPin(const engine::FieldReader& fields, CollectionConfig::PinPremium& pin) {
    pin.prefKey = fields.String("prefKey");
    pin.isUnlocked = fields.Bool("isUnlocked", false);
    ReadPinLook(fields, pin);
}

// A background has no look fields beyond its icon and material name, so it needs no shared helper.
void ReadBack(const engine::FieldReader& fields, CollectionConfig::Backs& back) {
    ReadShopItem(fields, back);
    back.spIcon = fields.String("spIcon");
    back.item = fields.String("item");
}

}  // namespace

std::unique_ptr<GameConfig> GameConfig::Read(const engine::FieldReader& fields) {
    auto config = std::make_unique<GameConfig>();
    config->AdCoinMultiplierRewardTime = RequiredInt(fields, "AdCoinMultiplierRewardTime");
    // Optional, unlike its neighbours: when left out it becomes 10 and nothing is reported here.
    config->AdCoinsMultiplierDefaultValue = fields.Int("AdCoinsMultiplierDefaultValue", 10);
    // When the array is missing the list keeps the state the new config gave it, and the remaining
    // fields are still read.
    if (Required(fields, "MarketItemsData", "an array")) {
        config->MarketItemsData = ReadList<MarketItemData>(
            fields, "MarketItemsData", [](const engine::FieldReader& item, MarketItemData& data) {
                // An entry without Coins is reported and stays in the list with 0, so later
                // entries keep their positions.
                data.Coins = RequiredInt(item, "Coins");
            });
    }
    // Assigned only when present, so a missing value leaves the struct's own default in place,
    // where RequiredInt would have written 0.
    if (Required(fields, "InitialLives", "a number")) {
        config->InitialLives = fields.Double("InitialLives");
    }
    config->MarketFreeCoinsRewardTime = RequiredInt(fields, "MarketFreeCoinsRewardTime");
    return config;
}

std::unique_ptr<ViewConfig> ViewConfig::Read(const engine::FieldReader& fields) {
    auto config = std::make_unique<ViewConfig>();
    // These two helpers do for vectors and colours what RequiredFloat does for numbers. A missing
    // size becomes (0, 0), and a missing colour becomes opaque white, with all four components at
    // 1.
    auto vec2 = [&](std::string_view key) {
        return Required(fields, key, "[x, y]") ? fields.Vec2(key) : glm::vec2(0.0f);
    };
    auto color = [&](std::string_view key) {
        return Required(fields, key, "a colour") ? fields.Color(key) : glm::vec4(1.0f);
    };
    config->ActionBtnDefaultSize = vec2("ActionBtnDefaultSize");
    config->ActionBtnSelectedSize = vec2("ActionBtnSelectedSize");
    config->BtnIconDefaultHeight = RequiredFloat(fields, "BtnIconDefaultHeight");
    config->BtnIconSelectedHeight = RequiredFloat(fields, "BtnIconSelectedHeight");
    config->ActionButtonTransitionTime = RequiredFloat(fields, "ActionButtonTransitionTime");
    config->ActionButtonTextTransitionTime =
        RequiredFloat(fields, "ActionButtonTextTransitionTime");
    config->ButtonBottomBarDeselectedIconColor = color("ButtonBottomBarDeselectedIconColor");
    config->ButtonBottomBarSelectedIconColor = color("ButtonBottomBarSelectedIconColor");
    return config;
}

std::unique_ptr<KnotfallConfig> KnotfallConfig::Read(const engine::FieldReader& fields) {
    auto config = std::make_unique<KnotfallConfig>();
    // Neither field goes through Required, so an asset may leave both out and get 5 and 1800
    // without a report from here.
    config->MaxLives = fields.Int("MaxLives", 5);
    config->FreeLivesTimerDelay = fields.Float("FreeLivesTimerDelay", 1800.0f);
    return config;
}

std::unique_ptr<CollectionConfig> CollectionConfig::Read(const engine::FieldReader& fields) {
    auto config = std::make_unique<CollectionConfig>();
    config->backs = ReadList<Backs>(fields, "backs", ReadBack);
    // Keys below are looked up inside the pinData object through its own child reader, as the rope
    // lists are through ropeData.
    const engine::FieldReader pins = fields.Child("pinData");
    // Two separate tables: the first colours only the default pin, the second every other pin, so
    // a new colour needs a name in both.
    config->pinData.pinMatsDefault = ReadColorMaterials(pins, "pinMatsDefault");
    config->pinData.pinMats = ReadColorMaterials(pins, "pinMats");
    config->pinData.pinRegular = ReadList<Pin>(pins, "pinRegular", ReadPin);
    config->pinData.pinRewarded = ReadList<Pin>(pins, "pinRewarded", ReadPin);
    config->pinData.pinPremium = ReadList<PinPremium>(pins, "pinPremium", ReadPremiumPin);
    const engine::FieldReader ropes = fields.Child("ropeData");
    // Regular and rewarded ropes have the same record type and reader; only the list they are read
    // into tells them apart. Premium ropes need their own reader because their record differs.
    config->ropeData.ropeDataRegular = ReadList<RopeShopData>(ropes, "ropeDataRegular", ReadRope);
    config->ropeData.ropeDataRewarded = ReadList<RopeShopData>(ropes, "ropeDataRewarded", ReadRope);
    config->ropeData.ropeDataPremium =
        ReadList<RopeShopDataPremium>(ropes, "ropeDataPremium", ReadPremiumRope);
    return config;
}

}  // namespace VeskKit::Configurations
