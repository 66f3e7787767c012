#pragma once
// The currency display's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "kit/uiview/BaseUIViewRefs.h"

namespace Vesk::Casual::Cash {

class CashViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Label> CashText;
    // A highlight shown while a reward arrives; may be unset.
    engine::Handle<engine::GameObject> Light;
};

}  // namespace Vesk::Casual::Cash
