#pragma once
// The identifier of every view. A value's name is also the name of the view's template
// (ViewName(Views::GameMenu) is "GameMenu"). Values that no view of this game uses belong to the
// kit and stay reserved.

#include <array>
#include <cstdint>
#include <string_view>

namespace VeskKit::UIView {

enum class Views : int32_t {
    MainMenu = 0,
    LevelComplete = 1,
    LevelFail = 2,
    LevelPause = 3,
    GameplayHud = 4,
    SpaceFull = 5,
    OutOfTime = 6,
    LevelCompleteProduction = 7,
    LevelBoosters = 8,
    BuyLevelBooster = 9,
    Market = 10,
    ChestRewardView = 11,
    PropsPackUnlocked = 12,
    GameMenu = 13,
    Lives = 14,
    Leaderboard = 15,
    Team = 16,
    Bank = 17,
    SpecialOffer = 18,
    Shop = 19,
    Settings = 20,
    DailyPuzzle = 21,
    AdQuickBreak = 22,
    AdCoinsMultiplier = 23,
    InGameSpecialItem = 24,
    PropsCollection = 25,
    DynamicSpecialOffer = 26,
    WelcomeBack = 27,
    DynamicSpecialOfferNew = 28,
    WinStreakInfo = 29,
    OutOfLives = 30,
    Skins = 31,
    Loading = 32,
    ChallengeMode = 33,
    EmptyAddLife = 34,
    ChallengeOffer = 35,
    BossOffer = 36,
    RopeOffer = 37,
    PinOffer = 38,
    Collection = 39,
    Coins = 40,
};

inline constexpr std::array<std::string_view, 41> kViewNames = {
    "MainMenu",
    "LevelComplete",
    "LevelFail",
    "LevelPause",
    "GameplayHud",
    "SpaceFull",
    "OutOfTime",
    "LevelCompleteProduction",
    "LevelBoosters",
    "BuyLevelBooster",
    "Market",
    "ChestRewardView",
    "PropsPackUnlocked",
    "GameMenu",
    "Lives",
    "Leaderboard",
    "Team",
    "Bank",
    "SpecialOffer",
    "Shop",
    "Settings",
    "DailyPuzzle",
    "AdQuickBreak",
    "AdCoinsMultiplier",
    "InGameSpecialItem",
    "PropsCollection",
    "DynamicSpecialOffer",
    "WelcomeBack",
    "DynamicSpecialOfferNew",
    "WinStreakInfo",
    "OutOfLives",
    "Skins",
    "Loading",
    "ChallengeMode",
    "EmptyAddLife",
    "ChallengeOffer",
    "BossOffer",
    "RopeOffer",
    "PinOffer",
    "Collection",
    "Coins",
};

// The value's name, which is also its template name; empty for a value outside the enumeration.
constexpr std::string_view ViewName(Views view) {
    const auto index = static_cast<size_t>(view);
    return index < kViewNames.size() ? kViewNames[index] : std::string_view{};
}

static_assert(ViewName(Views::MainMenu) == "MainMenu" && ViewName(Views::Loading) == "Loading" &&
              ViewName(Views::Coins) == "Coins");

// How a view reads in the event journal.
constexpr std::string_view EventPayloadText(Views view) {
    return ViewName(view);
}

}  // namespace VeskKit::UIView
