/*
 * Holds the boss offer's label and button handles, linked by field name in BossOfferView.cpp and
 * read by the view through Refs().
 */
#pragma once
// The boss offer's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/uiview/BaseUIViewRefs.h"

class BossOfferViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Label> txtCoins;
    engine::Handle<engine::ui::Label> txtReward;
    engine::Handle<engine::ui::Button> btnPlayLevel;
    engine::Handle<engine::ui::Button> btnNoThnx;
};
