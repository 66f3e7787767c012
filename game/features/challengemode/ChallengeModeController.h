#pragma once
// The challenge levels' entry points that play calls after each level load. The challenge table,
// its states and its offer come with the challenge work; until then there are no challenge levels
// to promote, count or offer, and both calls leave everything as it is.

class ChallengeModeController {
public:
    static void CheckAvailableLevels();
    static void CheckLevelOffer();
};
