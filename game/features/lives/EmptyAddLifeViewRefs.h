/*
 * Holds the handles the add-life popup works with, filled by name at registration and read by the
 * view through Refs().
 */
#pragma once
// The add-life screen's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/uiview/BaseUIViewRefs.h"

class EmptyAddLifeViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Button> btnClose;
    engine::Handle<engine::ui::Button> btnGetLife;
    engine::Handle<engine::ui::Label> txtCurrentLives;
    engine::Handle<engine::ui::Label> txtTimer;
};
