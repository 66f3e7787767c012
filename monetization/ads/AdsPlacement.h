/*
 * Names the moments that can ask for an interstitial and turns each into text. AdsManager uses
 * that text for its request record, the network call and analytics, so renaming a string changes
 * what all three receive.
 */
#pragma once
// Where an interstitial is asked for. Networks and analytics receive the value's name as text.

#include <cstdint>
#include <string_view>

enum class AdsPlacement : int32_t {
    int_level_complete_continue = 0,
    int_level_fail_challenge_mode = 1,
    int_challenge_mode_level_quit = 2,
    int_app_open = 3,
    int_no_thanks_reward_multiplier = 4,
    int_no_thanks_challenge_offer = 5,
    int_boss_mode_level_quit = 6,
    int_no_thanks_boss_offer = 7,
    int_level_fail_boss_mode = 8,
};

// The views point at string literals, so they stay valid for the whole run. With no default case,
// compilers can warn when a new placement lacks its name.
constexpr std::string_view AdsPlacementName(AdsPlacement placement) {
    switch (placement) {
        case AdsPlacement::int_level_complete_continue: return "int_level_complete_continue";
        case AdsPlacement::int_level_fail_challenge_mode: return "int_level_fail_challenge_mode";
        case AdsPlacement::int_challenge_mode_level_quit: return "int_challenge_mode_level_quit";
        case AdsPlacement::int_app_open: return "int_app_open";
        case AdsPlacement::int_no_thanks_reward_multiplier: return "int_no_thanks_reward_multiplier";
        case AdsPlacement::int_no_thanks_challenge_offer: return "int_no_thanks_challenge_offer";
        case AdsPlacement::int_boss_mode_level_quit: return "int_boss_mode_level_quit";
        case AdsPlacement::int_no_thanks_boss_offer: return "int_no_thanks_boss_offer";
        case AdsPlacement::int_level_fail_boss_mode: return "int_level_fail_boss_mode";
    }
    // Reached only by a value outside the enumerators, such as a cast from 9, which yields an
    // empty name.
    return {};
}
