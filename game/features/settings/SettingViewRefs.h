#pragma once
// The settings popup's authored links: the two looks of each switch and the four buttons.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "kit/uiview/BaseUIViewRefs.h"

class SettingViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::GameObject> soundOn;
    engine::Handle<engine::GameObject> soundOff;
    engine::Handle<engine::GameObject> hapticOn;
    engine::Handle<engine::GameObject> hapticOff;
    engine::Handle<engine::ui::Button> closeBtn;
    engine::Handle<engine::ui::Button> homeBtn;
    engine::Handle<engine::ui::Button> soundTriggerBtn;
    engine::Handle<engine::ui::Button> hapticTriggerBtn;
};
