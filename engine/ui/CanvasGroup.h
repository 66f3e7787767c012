#pragma once
// Fades, disables or lets fingers through a whole subtree at once: a popup fading in, a panel
// whose buttons must not react during a transition. Groups nest: alphas multiply and any group
// that is not interactable (or does not block) wins, unless a group ignores its parents.

#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class CanvasGroup final : public UiBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;    // buttons and sliders below react to fingers
    bool blocksRaycasts = true;  // graphics below can be hit at all
    bool ignoreParentGroups = false;
};

}  // namespace engine::ui
