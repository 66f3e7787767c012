/*
 * Answers the lives-use event while enabled, by trying to take the lives from the Lives currency.
 * The steps depend on their order: check the balance, store the refill start if the stock is full,
 * then deduct. The stored time is the one the lives countdown measures from.
 */
#include "game/features/lives/LivesController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/WallClock.h"
#include "game/features/lives/LivesEvents.h"
#include "game/features/lives/LivesRules.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/events/Handler.h"

using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

void LivesController::OnEnable() {
    EM::OnLivesUsed += Bind<&LivesController::DeductLivesCountIfNotInfinite>(this);
}

void LivesController::OnDisable() {
    EM::OnLivesUsed -= Bind<&LivesController::DeductLivesCountIfNotInfinite>(this);
}

bool LivesController::DeductLivesCountIfNotInfinite(int livesCountToDeduct) {
    // Too few lives: the balance and the stored start both stay as they are.
    if (!CurrencyManager::HasSufficientCurrency(Currency::Lives, livesCountToDeduct))
        return false;
    // Must be tested before the deduction. With InitialLives at 5, a use at 5 stores the time now,
    // while a use at 4 keeps the earlier start, so time already waited is not lost.
    if (CurrencyManager::GetCurrency(Currency::Lives) == lives::InitialLives()) {
        VeskKit::Database::DatabaseManager::SetTime(
            VeskKit::Configurations::Constants::FREE_LIVES_TIME_KEY, engine::WallClock::Now());
    }
    CurrencyManager::DeductCurrency(Currency::Lives, livesCountToDeduct, false);
    return true;
}

namespace {
const engine::ComponentRegistration<LivesController> registration("LivesController");
}  // namespace
