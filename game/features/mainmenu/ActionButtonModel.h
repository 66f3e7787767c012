#pragma once
// One tab of the game menu's bottom bar, as authored: the selected tab grows, raises its icon,
// shows its label and lights its backgrounds.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

struct ActionButtonModel {
    engine::Handle<engine::ui::Button> Button;
    engine::Handle<engine::ui::LayoutElement> LayoutElement;  // its preferred size is tweened
    engine::Handle<engine::ui::Label> Label;
    engine::Handle<engine::ui::RectTransform> IconRect;  // its local height is tweened
    engine::Handle<engine::ui::Image> Icon;              // its colour is tweened
    engine::Handle<engine::ui::Image> ImageBgOuter;
    engine::Handle<engine::ui::Image> ImageBgInner;
    engine::Handle<engine::ui::Image> ImageButonBG;
};
