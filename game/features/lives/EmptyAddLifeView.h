#pragma once
// The add-life popup: the lives count and the refill countdown, and one life for a rewarded ad.
// It opens when a challenge level is started with no life left and from the add-lives buttons
// beside the lives displays. With a full stock the ad button is off and the timer reads "MAX";
// a countdown already running then ends by itself at its interval end.

#include "game/features/lives/EmptyAddLifeViewRefs.h"
#include "game/features/lives/FreeLivesCountdown.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class EmptyAddLifeView final : public VeskKit::UIView::BaseUIViewController<EmptyAddLifeViewRefs> {
public:
    static constexpr const char* kRewardedPlacement = "rv_add_life_challenge_mode";

    void Show(const std::any& model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void Refresh();
    void Close();
    void GetLife();

private:
    VeskKit::UIView::ButtonListeners buttons_;
    LivesDisplay lives_;
};
