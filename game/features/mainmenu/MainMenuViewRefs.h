/*
 * Holds the two button handles that MainMenuView.cpp fills by field name and MainMenuView listens
 * to.
 */
#pragma once
// The play page's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "kit/uiview/BaseUIViewRefs.h"

class MainMenuViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Button> StartButton;
    engine::Handle<engine::ui::Button> SettingsButton;
};
