#pragma once
// The ad coin multiplier pop-up, opened from its market item with the item's timed reward. While
// the cool-down runs it shows the hours and minutes left; once over, it offers the item's coins
// (the claim button) or, for a rewarded advertisement, the coins times the cell the sweeping
// arrow points at when the button is pressed (the multiplied claim). Either claim is granted once,
// restarts the cool-down, and the pop-up closes 2 s later.

#include <memory>

#include "casual/market/AdCoinMultiplierViewRefs.h"
#include "casual/market/ITimeBasedCoins.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

namespace Vesk::Casual::Market {

class AdCoinMultiplierView final
    : public VeskKit::UIView::BaseUIViewController<AdCoinMultiplierViewRefs> {
public:
    static constexpr const char* kMultipliedClaimPlacement = "rv_coins_multiplier";

    void Initialize() override;
    void Show(const std::any& model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    // While the arrow sweeps, the multiplied claim's label follows the cell under it.
    void Update() override;
    // Back from the background (a phone leaves the game for a full-screen advertisement), both
    // claim buttons take taps again, so an advertisement that never reported back does not leave
    // the pop-up stuck. Not once a claim has been paid: the pop-up is closing, and a second tap
    // would pay again.
    void OnApplicationPause(bool paused) override;

    void ClaimButtonClicked();
    void MultiplierClaimButtonClicked();
    void RemainingTimeBackButtonClicked();
    // The cell the arrow points at now (the nearest one).
    int CellUnderArrow() const;
    float currentMultiplier() const { return _currentMultiplier; }

private:
    engine::Routine RemainingTimeCountdown();
    void SetUpClaim();
    void AnimateClaim();
    void ResetMultiplierRow();
    void SetMultiplier(float multiplier);
    void SetClaimButtonsInteractable(bool interactable);
    // Grants the coins times `multiplier` and closes the pop-up, once per opening.
    void PayClaim(int multiplier);
    void CloseAfterClaim();

    std::shared_ptr<ITimeBasedCoins> _timeBasedCoinsView;
    float _claimButtonScale = 1.0f;
    float _multiplierClaimButtonScale = 1.0f;
    float _multilpliersPanelScale = 1.0f;
    engine::Tween _multiplierSequence;  // the arrow sweeping over the cells
    engine::Tween _animation;
    float _currentMultiplier = 1.0f;
    bool _multiplierShown = false;  // the label shows _currentMultiplier
    bool claimPaid_ = false;        // this opening's reward has been granted
    engine::RoutineHandle _remainingTimeCR;
    VeskKit::UIView::ButtonListeners buttons_;
};

}  // namespace Vesk::Casual::Market
