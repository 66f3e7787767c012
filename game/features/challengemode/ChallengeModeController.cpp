#include "game/features/challengemode/ChallengeModeController.h"

// Nothing to do while the game has no challenge table (see the header).
void ChallengeModeController::CheckAvailableLevels() {}
void ChallengeModeController::CheckLevelOffer() {}
