/*
 * Declares the events through which play code announces what happens in a level, without sender
 * and listener knowing each other. Each event is one global Observable paired with a small
 * function that fires it, and any value passed to that function goes on unchanged to the event.
 * Events without a value are built as Default and those with one as Parameter, so the two have to
 * change together when a payload is added or dropped.
 */
#pragma once
// The play controller's part of the event registry: loading, moves, winning, losing, continuing.

#include "game/core/FailType.h"
#include "game/core/GameMode.h"
#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

// Being inline gives all files that include this header the same object, and constinit has it
// built at compile time, so code running during static initialisation can already use it.
inline constinit Observable<> OnPreLoadGame{ObserverType::Default, "OnPreLoadGame"};
inline constinit Observable<int> OnLoadLevel{ObserverType::Parameter,
                                             "OnLoadLevel"};  // level number
inline constinit Observable<GameMode> OnUpdateMode{ObserverType::Parameter, "OnUpdateMode"};
inline constinit Observable<int> OnUpdateMoves{ObserverType::Parameter,
                                               "OnUpdateMoves"};  // moves left
inline constinit Observable<> OnTaskComplete{ObserverType::Default, "OnTaskComplete"};
inline constinit Observable<> OnTaskFail{ObserverType::Default, "OnTaskFail"};
// OnTaskFail carries no reason; the reason travels in this separate event, so a listener that
// needs it has to observe this one.
inline constinit Observable<FailType> LevelFailType{ObserverType::Parameter, "LevelFailType"};
inline constinit Observable<> OnContinueButtonClicked{ObserverType::Default,
                                                      "OnContinueButtonClicked"};
inline constinit Observable<> OnContinueRewardButton{ObserverType::Default,
                                                     "OnContinueRewardButton"};
inline constinit Observable<> OnFailTapToContinue{ObserverType::Default, "OnFailTapToContinue"};
// Carries an amount to add, unlike OnUpdateMoves, which carries the count left: 5 here means five
// more moves, not five remaining.
inline constinit Observable<int> OnAddMoreMoves{ObserverType::Parameter,
                                                "OnAddMoreMoves"};  // moves to add
inline constinit Observable<float> OnAddMoreTime{ObserverType::Parameter,
                                                 "OnAddMoreTime"};  // seconds to add
inline constinit Observable<> OnReloadLevel{ObserverType::Default, "OnReloadLevel"};
inline constinit Observable<> OnUnloadGame{ObserverType::Default, "OnUnloadGame"};

inline void DoFirePreLoadGame() {
    OnPreLoadGame.Fire();
}
inline void DoFireLoadLevel(int level) {
    OnLoadLevel.Fire(level);
}
inline void DoFireUpdateMode(GameMode mode) {
    OnUpdateMode.Fire(mode);
}
inline void DoFireUpdateMoves(int movesLeft) {
    OnUpdateMoves.Fire(movesLeft);
}
inline void DoFireTaskComplete() {
    OnTaskComplete.Fire();
}
inline void DoFireTaskFail() {
    OnTaskFail.Fire();
}
inline void DOFireLevelFailType(FailType type) {
    LevelFailType.Fire(type);
}
inline void DoFireContinueButtonClicked() {
    OnContinueButtonClicked.Fire();
}
inline void DoFireContinueRewardButton() {
    OnContinueRewardButton.Fire();
}
inline void DoFireFailTapToContinue() {
    OnFailTapToContinue.Fire();
}
inline void DoFireAddMoreMoves(int moves) {
    OnAddMoreMoves.Fire(moves);
}
inline void DoFireAddMoreTime(float seconds) {
    OnAddMoreTime.Fire(seconds);
}
inline void DoFireReloadLevel() {
    OnReloadLevel.Fire();
}
inline void DoFireUnloadGame() {
    OnUnloadGame.Fire();
}

}  // namespace VeskKit::Events::EventManager
