#pragma once
// The coin pop-up's authored links.

#include <vector>

#include "casual/market/BaseInAppItemView.h"
#include "casual/ui/cash/CashView.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "kit/uiview/BaseUIViewRefs.h"

class CoinsViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Button> btnClose;
    // The balance, which grants what the pop-up's items give.
    engine::Handle<Vesk::Casual::Cash::CashView> cashView;
    // Coin items offered in the pop-up, shown with it (as the market shows its items).
    std::vector<engine::Handle<Vesk::Casual::Market::BaseInAppItemView>> items;
};
