#pragma once
// Overrides what an element reports to the layout group that arranges it: any of its minimum,
// preferred and flexible sizes (a negative value leaves that one to the element's content), or
// leaves the element out of the group's arrangement altogether.

#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class LayoutElement final : public UiBehaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine::ui
