#pragma once
// The game menu's authored links.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/uiview/BaseUIViewRefs.h"
#include "kit/uiview/Views.h"

class GameMenuViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    // Page i shows the view Menus[i], made inside the page slot Rects[i].
    std::vector<VeskKit::UIView::Views> Menus;
    std::vector<engine::Handle<engine::ui::RectTransform>> Rects;

    engine::Handle<engine::GameObject> levelNotif;  // the challenge badge
    engine::Handle<engine::ui::Label> txtAvailLevels;
    engine::Handle<engine::ui::Label> txtLivesTimer;
    engine::Handle<engine::ui::Label> txtCoins;
    engine::Handle<engine::ui::Label> txtLives;
    engine::Handle<engine::ui::Button> AddLivesButton;
    engine::Handle<engine::GameObject> ShopGreenDot;  // the free-coins notification
};
