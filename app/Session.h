#pragma once
// One run of the game: sets up the data directory, assets and engine for the chosen options and
// runs the loop until the game quits.

#include "app/Options.h"

int RunSession(const Options& options);
