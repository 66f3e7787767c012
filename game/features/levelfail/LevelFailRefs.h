#pragma once
// The fail screen's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "kit/uiview/BaseUIViewRefs.h"

class LevelFailRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Button> btnTapToContinue;
    engine::Handle<engine::ui::Button> btnMoreMovesAd;
    engine::Handle<engine::ui::Button> btnMoreTime;
    engine::Handle<engine::ui::Button> btnLevelReload;
    engine::Handle<engine::GameObject> outOfMoves;  // caption of a level lost by moves
    engine::Handle<engine::GameObject> outOfTime;   // caption of a boss level lost by time
};
