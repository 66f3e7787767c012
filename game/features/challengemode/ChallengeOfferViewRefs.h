#pragma once
// The challenge offer's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/uiview/BaseUIViewRefs.h"

class ChallengeOfferViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Label> txtCoins;
    engine::Handle<engine::ui::Label> txtLevelAvail;
    engine::Handle<engine::ui::Button> btnChallenge;
    engine::Handle<engine::ui::Button> btnNoThnx;
};
