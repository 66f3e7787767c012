#pragma once
// One node of the level progress strip: the level's number and a look for its state, made of
// authored parts (the node's marks and the line segments above and below it).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

enum class LevelSelectionState : int32_t {
    Locked = 0,
    Completed = 1,
    Current = 2,
};

class LevelItem final : public engine::Component {
public:
    engine::Handle<engine::ui::Label> txtLevelNo;
    engine::Handle<engine::GameObject> current;    // the reached mark: completed and current
    engine::Handle<engine::GameObject> completed;  // the highlight: current only
    engine::Handle<engine::GameObject> locked;
    engine::Handle<engine::GameObject> progressAbove;
    engine::Handle<engine::GameObject> progressBelow;
    engine::Handle<engine::GameObject> progressAboveFilled;
    engine::Handle<engine::GameObject> progressBelowFilled;
    LevelSelectionState currentState = LevelSelectionState::Locked;

    void SetLevelNo(int levelNo);
    void SetLevelState(LevelSelectionState state);
    void SetLevelUIState();
    void DisableBelowProgressBar();
};
