#pragma once
// Store keys named once. Composed keys are built from these: a mode's level index lives under
// mode name + CURRENT_LEVEL, challenge level n's state under CHALLENGE_MODE_LEVEL_STATE + n and
// its best result under CHALLENGE_MODE_LEVEL_STATE + n + CHALLENGE_MODE_LEVEL_BEST_MOVES.

#include <string_view>

namespace VeskKit::Configurations {

struct Constants {
    static constexpr std::string_view CURRENT_LEVEL = "_CurrentLevel";
    static constexpr std::string_view GAME_MODE = "GameMode";
    static constexpr std::string_view CHALLENGE_MODE_LEVEL_STATE = "ChallengeMode_Level_";
    static constexpr std::string_view CHALLENGE_MODE_LEVEL_BEST_MOVES = "Best_Moves";
    static constexpr std::string_view CHALLENGE_MODE_LEVEL_REWARD =
        "Challenge_Level_Complete_Reward";
    static constexpr std::string_view LEVEL_COMPLETE_REWARD = "Level_Complete_Reward";
    static constexpr std::string_view CHALLENGE_OFFER_SHOW_LEVEL = "Challenge_Offer_Show_Level";
    static constexpr std::string_view LAST_BOSS_OFFER_SHOW_LEVEL = "Last_Boss_Offer_Show_Level";
    static constexpr std::string_view PIN_INDEX = "SELECTED_PIN";
    static constexpr std::string_view PIN_SKIN_TYPE = "PinSkinType";
    static constexpr std::string_view ROPE_MAT_ID = "ROPE_MAT_ID";
    static constexpr std::string_view BACK_MAT_ID = "BACK_MAT_ID";
    static constexpr std::string_view ROPE_SKIN_TYPE = "RopeSkinType";
    static constexpr std::string_view BACK_SKIN_TYPE = "BackSkinType";
    static constexpr std::string_view LAST_ROPE_OFFER_SHOW_LEVEL = "LastRopeOfferShowLevel";
    static constexpr std::string_view LAST_PIN_OFFER_SHOW_LEVEL = "LastPinOfferShowLevel";
    static constexpr std::string_view FREE_LIVES_TIME_KEY = "FREE_LIVES_TIME_KEY";
};

}  // namespace VeskKit::Configurations
