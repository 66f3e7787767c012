#pragma once
// The collection screen's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/features/collection/CollectionTabUI.h"
#include "kit/uiview/BaseUIViewRefs.h"

class CollectionViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    int scrollSnapIndex = 0;  // the game menu page the screen sits on
    engine::Handle<RopesUIView> _ropesUI;
    engine::Handle<PinsUIView> _pinsUI;
    engine::Handle<BacksUIView> _backsUI;
    engine::Handle<engine::ui::Button> _ropesBtn;
    engine::Handle<engine::ui::Button> _pinsBtn;
    engine::Handle<engine::ui::Button> _backsBtn;
    engine::Handle<engine::ui::Button> _purchasedBtn;
    engine::Handle<engine::ui::Label> _textPurchasedBtn;
    // The preview area's button, bound to ChangeRopes.
    engine::Handle<engine::ui::Button> _previewBtn;
    // The title bar with the close button, shown when the screen is opened on its own; a host
    // that places the screen as a page has its own title and leaves the page by its own means.
    engine::Handle<engine::GameObject> _header;
    engine::Handle<engine::ui::Button> _closeBtn;
    // The part that pops in when the screen's page comes into view.
    engine::Handle<engine::GameObject> _intro;
};
