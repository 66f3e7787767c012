#pragma once
// The play controller's part of the event registry: loading, moves, winning, losing, continuing.

#include "game/core/FailType.h"
#include "game/core/GameMode.h"
#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<> OnPreLoadGame{ObserverType::Default};
inline constinit Observable<int> OnLoadLevel{ObserverType::Parameter};  // level number
inline constinit Observable<GameMode> OnUpdateMode{ObserverType::Parameter};
inline constinit Observable<int> OnUpdateMoves{ObserverType::Parameter};  // moves left
inline constinit Observable<> OnTaskComplete{ObserverType::Default};
inline constinit Observable<> OnTaskFail{ObserverType::Default};
inline constinit Observable<FailType> LevelFailType{ObserverType::Parameter};
inline constinit Observable<> OnContinueButtonClicked{ObserverType::Default};
inline constinit Observable<> OnContinueRewardButton{ObserverType::Default};
inline constinit Observable<> OnFailTapToContinue{ObserverType::Default};
inline constinit Observable<int> OnAddMoreMoves{ObserverType::Parameter};   // moves to add
inline constinit Observable<float> OnAddMoreTime{ObserverType::Parameter};  // seconds to add
inline constinit Observable<> OnReloadLevel{ObserverType::Default};
inline constinit Observable<> OnUnloadGame{ObserverType::Default};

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
