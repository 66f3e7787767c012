#pragma once
// The level complete screen's authored links.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/uiview/BaseUIViewRefs.h"

class CoinsAnim;

class LevelCompleteViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Label> txtCoins;
    engine::Handle<engine::ui::Label> txtLevelReward;            // plain layout
    engine::Handle<engine::ui::Label> txtLevelRewardMultiplier;  // multiplier layout
    engine::Handle<engine::ui::Label> txtMultiplierRewardAd;     // on the ad button

    engine::Handle<engine::ui::Button> btnConinue;
    engine::Handle<engine::ui::Button> btnContinueMultiplier;
    engine::Handle<engine::ui::Button> btnGetRewardAd;

    engine::Handle<engine::ui::Image> imgEmojis;
    std::vector<std::string> spEmojis;  // sprite names

    engine::Handle<engine::ui::RectTransform> rewardMultiX;  // the needle

    engine::Handle<engine::GameObject> emojiComplete;    // the plain layout
    engine::Handle<engine::GameObject> multplrComplete;  // the multiplier layout

    engine::Handle<CoinsAnim> coinAnimator;
};
