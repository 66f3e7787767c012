#pragma once
// The skin catalogue ("Assets/collectionConfig"): rope looks, pin models and backgrounds, each
// kind split into groups by how a skin is obtained. A skin is identified by its group and its
// index in the group's list. Sprites, materials and templates are named by resource name; the
// systems that draw them resolve the names.
//
// The catalogue is one object shared by the whole process: the isUnlocked flags written at run
// time (from the store) are seen by every screen at once.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/configurations/RopeColor.h"
#include "kit/configurations/ShopItemUnlockType.h"

namespace engine {
class FieldReader;
}

namespace VeskKit::Configurations {

// One material name per rope colour, indexed by RopeColor.
using ColorMaterials = std::array<std::string, kRopeColorCount>;

// What every regular, rewarded and background record has.
struct ShopItem {
    std::string prefKey;      // store key of the unlock state; unique across the catalogue
    bool isUnlocked = false;  // authored start value, refreshed from the store at run time
    int32_t price = 0;        // coins; 0 makes the skin free (unlocked at the first refresh)
    // Authored but not consulted: the list a record sits in decides its group.
    ShopItemUnlockType unlockType = ShopItemUnlockType::Currency;
};

struct CollectionConfig {
    // A rope look: its material per colour and which of its texture maps scroll, how fast.
    struct RopeShopData : ShopItem {
        std::string spIcon;         // card and offer icon
        bool scrollX = false;       // the maps scroll along U
        bool scrollY = false;       // and along V
        float speedScrollX = 0.5f;  // base and normal maps, in texture repeats per second
        float speedScrollY = 0.5f;
        float speedEmissionScrollX = 0.5f;  // the emission map
        float speedEmissionScrollY = 0.5f;
        bool scrollAlbedo = false;  // which maps scroll: base colour,
        bool scrollNormal = false;  // normal,
        bool scrollEmis = false;    // emission
        ColorMaterials matRopes;
    };
    // Always available: of ShopItem only the key and the flag. The emission flag has its own name
    // and default here.
    struct RopeShopDataPremium {
        std::string prefKey;
        bool isUnlocked = false;
        std::string spIcon;
        bool scrollX = false;
        bool scrollY = false;
        float speedScrollX = 0.5f;
        float speedScrollY = 0.5f;
        float speedEmissionScrollX = 0.5f;
        float speedEmissionScrollY = 0.5f;
        bool scrollAlbedo = false;
        bool scrollNormal = false;
        bool scrollEmission = true;
        ColorMaterials matRopes;
    };
    struct RopeData {
        std::vector<RopeShopData> ropeDataRegular;  // index 0 is the default rope look
        std::vector<RopeShopData> ropeDataRewarded;
        std::vector<RopeShopDataPremium> ropeDataPremium;
    };

    // A pin model, placed on every pin of the board.
    struct Pin : ShopItem {
        std::string spIcon;
        std::string item;      // the model's template
        int32_t matIndex = 0;  // the model's material slot that takes the rope-colour material
    };
    struct PinPremium {
        std::string prefKey;
        bool isUnlocked = false;
        std::string spIcon;
        std::string item;
        int32_t matIndex = 0;
    };
    struct PinShopData {
        ColorMaterials pinMatsDefault;  // colours of the default pin (regular, index 0) only
        ColorMaterials pinMats;         // colours of every other pin
        std::vector<Pin> pinRegular;
        std::vector<Pin> pinRewarded;
        std::vector<PinPremium> pinPremium;
    };

    struct Backs : ShopItem {
        std::string spIcon;
        std::string item;  // the background's material
    };

    std::vector<Backs> backs;
    PinShopData pinData;
    RopeData ropeData;

    static std::unique_ptr<CollectionConfig> Read(const engine::FieldReader& fields);
};

}  // namespace VeskKit::Configurations
