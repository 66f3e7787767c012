#pragma once
// The free-lives countdown that every lives display runs while the stock is below full, and the
// lives display rule around it.
//
// The countdown writes the time left of the refill interval into its label every frame. When the
// interval is over it grants every whole interval passed since the stored start (so lives refill
// while the game is closed: the first countdown after a restart grants them all at once), within
// MaxLives, starts the next interval now (the part of an interval beyond the whole ones is
// dropped) and hands over to the display's refresh, which starts a new countdown if the stock is
// still short. Two countdowns ending in the same frame grant once: the second finds no whole
// interval left.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"

// Grants the lives earned since the stored interval start (announcing them with OnUpdateCurrency)
// and starts the next interval now.
void GrantFreeLives();

// One lives display's count, timer and countdown: what each lives display (the menu, the
// challenge screen, the add-life popup) holds. The countdown measures the interval with a lives
// timer of its own, made when it starts; it runs on the display's component, so hiding the
// display ends it.
class LivesDisplay {
public:
    enum class WhenFull { StopCountdown, LetCountdownRun };

    // The count label shows the balance ("0"). Below InitialLives a countdown runs (one per
    // display: a new one replaces the last) and `refresh` is called when it ends; at or above,
    // the timer label reads "MAX" and, with StopCountdown, a running countdown stops. Returns
    // whether the stock is full.
    bool Apply(engine::Component& owner, const engine::Handle<engine::ui::Label>& countLabel,
               const engine::Handle<engine::ui::Label>& timerLabel, std::function<void()> refresh,
               WhenFull whenFull = WhenFull::StopCountdown);

private:
    engine::Routine FreeLivesCountdown(engine::Handle<engine::ui::Label> timerLabel,
                                       std::function<void()> refresh);

    engine::RoutineHandle countdown_;
    uint64_t starts_ = 0;  // countdowns started, to tell the newest
};
