#include "game/features/lives/FreeLivesCountdown.h"

#include <cmath>

#include "engine/platform/WallClock.h"
#include "game/features/lives/LivesRules.h"
#include "game/features/lives/TimeBasedLivesController.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/format/Countdown.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"

using VeskKit::Configurations::Constants;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Database::DatabaseManager;

void GrantFreeLives() {
    const engine::DateTime now = engine::WallClock::Now();
    const double elapsed =
        now.SecondsSince(DatabaseManager::GetTime(Constants::FREE_LIVES_TIME_KEY, now));
    const int current = static_cast<int>(std::floor(CurrencyManager::GetCurrency(Currency::Lives)));
    const int earned =
        lives::EarnedLives(elapsed, lives::FreeLivesTimerDelay(), current, lives::MaxLives());
    DatabaseManager::SetTime(Constants::FREE_LIVES_TIME_KEY, now);
    // Announced, so that every lives display shows the new count, not only the one whose
    // countdown ended (the menu and its challenge page are up together).
    if (earned > 0)
        CurrencyManager::AddCurrency(Currency::Lives, earned, true);
}

engine::Routine LivesDisplay::FreeLivesCountdown(engine::Handle<engine::ui::Label> timerLabel,
                                                 std::function<void()> refresh) {
    TimeBasedLivesController timer;
    for (float remaining = timer.RemainingTimeFreeLives(); remaining > 0.0f;
         remaining = timer.RemainingTimeFreeLives()) {
        VeskKit::UIView::SetText(timerLabel, VeskKit::Format::MinutesSecondsText(remaining));
        co_await engine::NextFrame{};
    }
    // This routine ends here: the displays refreshed from here on may start the next countdown,
    // and must not stop this one.
    countdown_ = {};
    GrantFreeLives();
    if (refresh)
        refresh();
}

bool LivesDisplay::Apply(engine::Component& owner,
                         const engine::Handle<engine::ui::Label>& countLabel,
                         const engine::Handle<engine::ui::Label>& timerLabel,
                         std::function<void()> refresh, WhenFull whenFull) {
    const double balance = CurrencyManager::GetCurrency(Currency::Lives);
    VeskKit::UIView::SetText(countLabel, VeskKit::Format::ToString(balance, "0"));
    const bool full = balance >= lives::InitialLives();
    if (full) {
        VeskKit::UIView::SetText(timerLabel, "MAX");
        if (whenFull == WhenFull::StopCountdown)
            owner.StopRoutine(countdown_);
        return true;
    }
    owner.StopRoutine(countdown_);
    // A countdown whose interval is already over ends at once, inside StartRoutine, and its
    // refresh may have started the next one: that one is the countdown to keep.
    const uint64_t start = ++starts_;
    const engine::RoutineHandle started =
        owner.StartRoutine(FreeLivesCountdown(timerLabel, std::move(refresh)));
    if (starts_ == start)
        countdown_ = started;
    return false;
}
