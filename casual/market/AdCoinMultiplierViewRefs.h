/*
 * Plain data for AdCoinMultiplierView, filled by the field reader registered beside that view: two
 * panels of which Show displays one, the labels and buttons, and the row of multiplier cells.
 */
#pragma once
// The ad coin multiplier pop-up's authored links.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/uiview/BaseUIViewRefs.h"

namespace Vesk::Casual::Market {

class AdCoinMultiplierViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::GameObject> ViewForRemainingTimer;
    engine::Handle<engine::GameObject> ViewForClaimRewardWhenTimerDone;
    // An empty list means no sweep: ResetMultiplierRow and Update both return early.
    std::vector<float> Multipliers;  // the cells' multipliers, left to right
    std::vector<engine::Handle<engine::ui::Label>> CoinsMultilpiersText;  // one per cell
    // Distance between neighbouring cell centres along the arrow's local x; it must stay above
    // zero.
    float MultiplierCellSize = 130.0f;
    engine::Handle<engine::ui::RectTransform> MultilpliersPanel;
    engine::Handle<engine::ui::RectTransform> MultilplierArrow;
    engine::Handle<engine::ui::Label> CoinsCountText;
    engine::Handle<engine::ui::Label> MultiplierClaimButtonText;
    engine::Handle<engine::ui::Button> ClaimButton;
    engine::Handle<engine::ui::Button> MultiplierClaimButton;
    engine::Handle<engine::ui::Button> RemainingTimeBackButton;
    engine::Handle<engine::ui::Label> RemainingTimeText;
};

}  // namespace Vesk::Casual::Market
