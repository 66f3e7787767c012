/*
 * Works out the time left to the next free life as the configured interval less the time since the
 * stored start.
 */
#include "game/features/lives/TimeBasedLivesController.h"

#include "engine/platform/WallClock.h"
#include "game/features/lives/LivesRules.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

using VeskKit::Configurations::Constants;
using VeskKit::Database::DatabaseManager;

namespace {

// With nothing stored the start is now, so no time has passed and the whole interval remains.
engine::DateTime StoredStart(engine::DateTime now) {
    return DatabaseManager::GetTime(Constants::FREE_LIVES_TIME_KEY, now);
}

}  // namespace

TimeBasedLivesController::TimeBasedLivesController()
    : _freeLivesStartTime(StoredStart(engine::WallClock::Now())) {}

float TimeBasedLivesController::RemainingTimeFreeLives() {
    const engine::DateTime now = engine::WallClock::Now();
    // Read again on each call, because another display's countdown may have granted lives and
    // moved the start.
    _freeLivesStartTime = StoredStart(now);
    // With a delay of 1800, 600 seconds passed leave 1200, and 1810 leave -10, which ends the
    // countdown's loop.
    return lives::FreeLivesTimerDelay() - static_cast<float>(now.SecondsSince(_freeLivesStartTime));
}
