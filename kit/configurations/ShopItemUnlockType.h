#pragma once
// How a skin is obtained, which is also the group of the catalogue it is listed in. Stored as a
// 32-bit integer; 2 is the premium group (always available), and any value other than Currency
// and RewardAd counts as available.

#include <cstdint>

namespace VeskKit::Configurations {

enum class ShopItemUnlockType : int32_t {
    Currency = 0,  // regular skins, bought with coins
    RewardAd = 1,  // rewarded skins, unlocked by watching an advertisement
};

}  // namespace VeskKit::Configurations
