#pragma once
// The settings popup: the sound and vibration switches, stored at each press, and, when opened
// during play (more than one scene loaded), the way back to the home screen.

#include "game/features/settings/SettingViewRefs.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class SettingView final : public VeskKit::UIView::BaseUIViewController<SettingViewRefs> {
public:
    void Show(const std::any& model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void SetSoundState();
    void SetHapticState();
    void CloseView();
    void GotoHome();

private:
    void RefreshSwitches();

    VeskKit::UIView::ButtonListeners buttons_;
};
