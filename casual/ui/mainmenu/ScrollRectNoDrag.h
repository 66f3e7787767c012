#pragma once
// The game menu's page area: a scroll view whose content (the row of pages) the pager moves. It
// still says when a drag starts and ends, which is when the pager reads the swipe; the finger
// itself moves the pages only while AllowControl is on. Off, the pages stay put under the finger
// and turn only by a flick or a tab.

#include "engine/ui/ScrollRect.h"

class ScrollRectNoDrag final : public engine::ui::ScrollRect {
public:
    bool AllowControl = false;

    void OnDrag(const engine::ui::PointerEvent& e) override;
};
