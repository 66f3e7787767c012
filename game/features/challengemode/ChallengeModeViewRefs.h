#pragma once
// The challenge screen's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/uiview/BaseUIViewRefs.h"

class ChallengeModeViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Label> LivesTimerText;
    engine::Handle<engine::ui::Label> LivesCountText;
    engine::Handle<engine::ui::Label> txtCoins;
    engine::Handle<engine::ui::Button> AddLivesButton;
    engine::Handle<engine::ui::Button> btnClose;
    engine::Handle<engine::GameObject> hudCoins;  // shown over a level in play only
    engine::Handle<engine::GameObject> hudLives;
};
