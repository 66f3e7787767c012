/*
 * Draws one level node from its number and state. SetLevelState stores the state and redraws at
 * once; code that writes currentState directly must call SetLevelUIState itself.
 */
#include "game/features/levelselection/LevelItem.h"

#include "engine/core/ComponentRegistry.h"
#include "kit/format/StringFormat.h"
#include "kit/uiview/ViewControls.h"

using VeskKit::UIView::SetShown;

void LevelItem::SetLevelNo(int levelNo) {
    VeskKit::UIView::SetText(txtLevelNo, VeskKit::Format::StringFormat("{0}", levelNo));
}

void LevelItem::SetLevelState(LevelSelectionState state) {
    currentState = state;
    SetLevelUIState();
}

void LevelItem::SetLevelUIState() {
    const bool isLocked = currentState == LevelSelectionState::Locked;
    const bool isCompleted = currentState == LevelSelectionState::Completed;
    const bool isCurrent = currentState == LevelSelectionState::Current;
    // The filled parts follow progress: a completed node fills both segments, the current one only
    // the segment below, and a locked one neither. Every part is set each time, so a node can move
    // between states in any order.
    SetShown(progressAboveFilled, isCompleted);
    SetShown(progressBelowFilled, isCompleted || isCurrent);
    SetShown(current, isCompleted || isCurrent);
    SetShown(completed, isCurrent);
    SetShown(locked, isLocked);
}

void LevelItem::DisableBelowProgressBar() {
    // SetLevelUIState doesn't touch progressBelow, so this stays in force through later state
    // changes.
    SetShown(progressBelow, false);
}

namespace {
const engine::ComponentRegistration<LevelItem> registration(
    "LevelItem", [](LevelItem& item, const engine::FieldReader& f) {
        f.Link("txtLevelNo", item.txtLevelNo);
        f.Link("current", item.current);
        f.Link("completed", item.completed);
        f.Link("locked", item.locked);
        f.Link("progressAbove", item.progressAbove);
        f.Link("progressBelow", item.progressBelow);
        f.Link("progressAboveFilled", item.progressAboveFilled);
        f.Link("progressBelowFilled", item.progressBelowFilled);
    });
}  // namespace
