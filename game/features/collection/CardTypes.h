#pragma once
// How the collection screen tells its card groups apart (note the numbering differs from the
// catalogue's groups, ShopItemUnlockType), and the looks a card can take.

#include <cstdint>

enum class CardType : int32_t {
    Premium = 0,
    Rewarded = 1,
    Regular = 2,
};

enum class CardUIState : int32_t {
    CurrentSelected = 0,
    CurrentApplied = 1,
    Locked = 2,
};
