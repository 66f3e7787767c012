#pragma once
// The game menu's authored links.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/features/mainmenu/ActionButtonModel.h"
#include "game/features/mainmenu/ScrollRectSnap.h"
#include "kit/uiview/BaseUIViewRefs.h"
#include "kit/uiview/Views.h"

class GameMenuViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    // Page i shows the view Menus[i], made inside the page slot ScrollRectSnapModel.Rects[i].
    std::vector<VeskKit::UIView::Views> Menus;
    std::vector<ActionButtonModel> ActionButton;  // one tab per page, in page order
    engine::Handle<engine::ui::RectTransform> actionBtnsContainer;  // the tab bar

    engine::Handle<engine::GameObject> levelNotif;  // the challenge badge
    engine::Handle<engine::ui::Label> txtAvailLevels;
    engine::Handle<engine::ui::Label> txtLivesTimer;
    engine::Handle<engine::ui::Label> txtCoins;
    engine::Handle<engine::ui::Label> txtLives;
    engine::Handle<engine::ui::Button> AddLivesButton;
    ScrollRectModel ScrollRectSnapModel;              // the pager's panel, page slots and centre
    engine::Handle<engine::GameObject> ShopGreenDot;  // the free-coins notification
};
