#pragma once
// The market screen's authored links.

#include <vector>

#include "casual/market/BaseInAppItemView.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "kit/uiview/BaseUIViewRefs.h"

namespace Vesk::Casual::Market {

class MarketViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    std::vector<engine::Handle<BaseInAppItemView>> Items;
    std::vector<engine::Handle<BaseInAppItemView>> ExtraItems;  // shown by the more-offers button
    std::vector<engine::Handle<engine::ui::RectTransform>> LayoutRects;
    engine::Handle<engine::ui::Label> Cash;
    engine::Handle<engine::ui::ScrollRect> Scroller;
    engine::Handle<engine::ui::Button> MoreOfferButton;
    // Null on the game menu's market page: a page is left by the tabs, not closed.
    engine::Handle<engine::ui::Button> CloseButton;
};

}  // namespace Vesk::Casual::Market
