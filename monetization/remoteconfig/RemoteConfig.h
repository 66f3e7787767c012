#pragma once
// The remotely tuned values. Until the remote configuration fetch exists, each holds its
// shipped default.

class RemoteConfig {
public:
    // Normal level index from which the boss offer is made.
    static inline int boss_level_offer_start = 5;
    // Normal level index from which the level complete screen offers the reward multiplier.
    static inline int multiplier_start_level = 15;
    // Whether the game watches connectivity from the menu scene on.
    static inline bool requireInternetAvailability = true;
};
