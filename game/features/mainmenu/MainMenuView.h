#pragma once
// The play page of the game menu: its start button closes the menu and opens the play scene
// "Knotfall" on top of the menu scene, for a normal level.

#include "game/features/mainmenu/MainMenuViewRefs.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class MainMenuView final : public VeskKit::UIView::BaseUIViewController<MainMenuViewRefs> {
public:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    // A build without the play scene keeps the menu up and says so, rather than closing it onto
    // an empty screen.
    void PlayButtonClicked();
    void SettingsButtonClicked();

private:
    VeskKit::UIView::ButtonListeners buttons_;
};
