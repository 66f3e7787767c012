#pragma once
// The HUD's authored links.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/uiview/BaseUIViewRefs.h"

class GameplayHudViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    engine::Handle<engine::ui::Label> txtLevel;
    engine::Handle<engine::ui::Label> txtCoins;
    engine::Handle<engine::ui::Label> txtMoves;
    engine::Handle<engine::ui::Label> txtAvailLevels;

    engine::Handle<engine::ui::Button> btnSettings;
    engine::Handle<engine::ui::Button> btnReload;
    engine::Handle<engine::ui::Button> btnChallengeMode;
    engine::Handle<engine::ui::Button> btnCloseChallenge;
    engine::Handle<engine::ui::Button> btnQuitBoss;
    engine::Handle<engine::ui::Button> btnReloadAd;
    engine::Handle<engine::ui::Button> btnRloadAdBoss;

    engine::Handle<engine::GameObject> movesPanel;
    engine::Handle<engine::GameObject> modeHard;  // the challenge badge
    engine::Handle<engine::GameObject> modeBoss;
    engine::Handle<engine::GameObject> levelNotif;  // the badge on the challenge button
    engine::Handle<engine::GameObject> timer;       // carries the countdown and its label
    engine::Handle<engine::GameObject> levelStrip;  // the normal levels' progress strip
};
