#pragma once
// The numbers of the lives refill, as plain functions: what the configuration says (with its
// defaults when an asset is missing) and how many lives a finished countdown grants.
//
// Lives come back one per FreeLivesTimerDelay seconds, measured from the stored start of the
// current interval, up to MaxLives. InitialLives is a new player's stock and the "full" mark: a
// display reads "MAX" and no interval runs from there on.

namespace lives {

double InitialLives();
int MaxLives();
float FreeLivesTimerDelay();

// Lives a countdown grants when `elapsedSeconds` have passed since the interval began, holding
// `current` lives: one per whole interval, never past `maxLives`, never negative (a clock moved
// back grants nothing).
int EarnedLives(double elapsedSeconds, float intervalSeconds, int current, int maxLives);

}  // namespace lives
