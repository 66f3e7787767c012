/*
 * Runs the pop-up in one of two states that Show chooses from the reward's availability: a
 * countdown routine or the claim offer. The offer plays an intro sequence whose completion starts
 * the endless arrow sweep; Update then turns the arrow's position into a cell and the cell into
 * the button's label. Both claim buttons end in PayClaim, the multiplied one by way of a rewarded
 * advertisement, and PayClaim lets one payment through per opening before it schedules the close.
 */
#include "casual/market/AdCoinMultiplierView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "casual/market/MarketAdServices.h"
#include "casual/market/MarketEvents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "kit/configurations/Configs.h"
#include "kit/format/Countdown.h"
#include "kit/format/NumberFormat.h"
#include "kit/format/StringFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"

namespace Vesk::Casual::Market {

namespace EM = VeskKit::Events::EventManager;
using engine::Tweens::DelayedCall;
using VeskKit::UIView::SetInteractable;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::SetText;

namespace {

// The claim animation runs at three times its authored pace.
constexpr float kAnimationSpeed = 3.0f;
// Seconds the arrow takes from one cell to the next.
constexpr float kArrowSecondsPerCell = 0.25f;
// A claim closes the pop-up this long after the press.
constexpr float kCloseDelay = 2.0f;

int DefaultValue() {
    const auto* config = VeskKit::Configurations::Configs::GameConfigs.get();
    return config ? config->AdCoinsMultiplierDefaultValue : 10;
}

float ScaleX(const engine::Handle<engine::ui::RectTransform>& rect) {
    return rect ? rect->transform().LocalScale().x : 1.0f;
}

void SetScaleX(engine::Transform& transform, float x) {
    glm::vec3 scale = transform.LocalScale();
    scale.x = x;
    transform.SetLocalScale(scale);
}

// The target copies y and z from the transform as it is when the tween is built, so only the width
// animates. AnimateClaim sets x to 0 beforehand.
engine::Tween ScaleXTo(engine::Transform& transform, float x, float seconds, engine::Ease ease) {
    glm::vec3 scale = transform.LocalScale();
    scale.x = x;
    return engine::Tweens::Scale(transform, scale, seconds).SetEase(ease);
}

}  // namespace

void AdCoinMultiplierView::Initialize() {
    BaseUIViewController::Initialize();
    if (AdCoinMultiplierViewRefs* refs = Refs()) {
        auto rectOf = [](const engine::Handle<engine::ui::Button>& b) {
            return b ? engine::Handle<engine::ui::RectTransform>(&b->rectTransform())
                     : engine::Handle<engine::ui::RectTransform>();
        };
        // The authored widths are kept because AnimateClaim sets them to 0; reading them at each
        // opening could pick up a half-grown width from an intro that Hide cut short.
        _claimButtonScale = ScaleX(rectOf(refs->ClaimButton));
        _multiplierClaimButtonScale = ScaleX(rectOf(refs->MultiplierClaimButton));
        _multilpliersPanelScale = ScaleX(refs->MultilpliersPanel);
    }
}

void AdCoinMultiplierView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // The pointer form of any_cast gives null instead of throwing when the model is empty or holds
    // another type, even a shared_ptr to a class derived from ITimeBasedCoins.
    const auto* coins = std::any_cast<std::shared_ptr<ITimeBasedCoins>>(&model);
    _timeBasedCoinsView = coins ? *coins : nullptr;
    claimPaid_ = false;
    AdCoinMultiplierViewRefs* refs = Refs();
    if (!refs)
        return;
    if (!_timeBasedCoinsView)
        engine::Log::Error("AdCoinsMultiplier: opened without its timed reward; nothing to claim");
    const bool available = _timeBasedCoinsView && _timeBasedCoinsView->AdCoinMultIsAvailable();
    SetShown(refs->ViewForRemainingTimer, !available);
    SetShown(refs->ViewForClaimRewardWhenTimerDone, available);
    StopRoutine(_remainingTimeCR);
    // RemainingTimeCountdown uses the reward without a null check, so it starts only when there is
    // one. Without a reward the timer view is shown with no countdown running.
    if (!available) {
        if (_timeBasedCoinsView)
            _remainingTimeCR = StartRoutine(RemainingTimeCountdown());
        return;
    }
    SetUpClaim();
    AnimateClaim();
}

void AdCoinMultiplierView::Hide() {
    _multiplierSequence.Kill();
    _animation.Kill();
    StopRoutine(_remainingTimeCR);
    BaseUIViewController::Hide();
}

void AdCoinMultiplierView::RegisterEvents() {
    if (AdCoinMultiplierViewRefs* refs = Refs()) {
        buttons_.Add(refs->ClaimButton, [this] { ClaimButtonClicked(); });
        buttons_.Add(refs->MultiplierClaimButton, [this] { MultiplierClaimButtonClicked(); });
        buttons_.Add(refs->RemainingTimeBackButton, [this] { RemainingTimeBackButtonClicked(); });
    }
    SetClaimButtonsInteractable(true);
}

void AdCoinMultiplierView::UnregisterEvents() {
    buttons_.RemoveAll();
}

engine::Routine AdCoinMultiplierView::RemainingTimeCountdown() {
    // It only counts down: a cool-down that ends while the pop-up is open leaves it as it is.
    while (_timeBasedCoinsView->AdCoinMultRemainingTime() > 0.0f) {
        if (AdCoinMultiplierViewRefs* refs = Refs())
            SetText(refs->RemainingTimeText, VeskKit::Format::HoursMinutesText(
                                                 _timeBasedCoinsView->AdCoinMultRemainingTime()));
        co_await engine::NextFrame{};
    }
}

void AdCoinMultiplierView::SetUpClaim() {
    AdCoinMultiplierViewRefs* refs = Refs();
    SetClaimButtonsInteractable(false);
    DelayedCall(0.1f, [this] { SetClaimButtonsInteractable(true); })
        .SetUpdate(engine::UpdateType::Real)
        .SetLink(gameObject());
    // The shorter list sets the end: with 5 multipliers and 4 labels, only the first 4 cells get
    // text.
    for (size_t i = 0; i < refs->CoinsMultilpiersText.size() && i < refs->Multipliers.size(); ++i)
        SetText(refs->CoinsMultilpiersText[i],
                VeskKit::Format::StringFormat("x{0}", refs->Multipliers[i]));
    SetText(refs->CoinsCountText, VeskKit::Format::ToString(DefaultValue(), "0") + "is enough");
}

void AdCoinMultiplierView::AnimateClaim() {
    AdCoinMultiplierViewRefs* refs = Refs();
    // Both tweens of an earlier run are killed before a new intro: an old completion callback
    // would restart the arrow, and old scale tweens would compete with the new ones.
    _animation.Kill();
    _multiplierSequence.Kill();
    SetText(refs->CoinsCountText, "");
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(0.5f);
    // The label's handle is copied into the count-up's callback, which therefore does not go
    // through Refs() at each step. With a default value of 10 the text runs from "Claim 0" to
    // "Claim 10".
    const engine::Handle<engine::ui::Label> count = refs->CoinsCountText;
    sequence.Append(
        engine::Tweens::Float(0.0f, static_cast<float>(DefaultValue()), 0.5f, [count](float v) {
            SetText(count, VeskKit::Format::StringFormat("Claim {0:###0}", v));
        }).SetDelay(1.0f));
    // The cell row and both claim buttons grow in from nothing, the plain claim last.
    if (engine::ui::RectTransform* panel = refs->MultilpliersPanel.Get()) {
        SetScaleX(panel->transform(), 0.0f);
        sequence.Append(
            ScaleXTo(panel->transform(), _multilpliersPanelScale, 0.3f, engine::Ease::OutQuad));
    }
    sequence.AppendInterval(0.2f);
    if (engine::ui::Button* multiplied = refs->MultiplierClaimButton.Get()) {
        SetScaleX(multiplied->transform(), 0.0f);
        sequence.Append(ScaleXTo(multiplied->transform(), _multiplierClaimButtonScale, 0.5f,
                                 engine::Ease::OutBack));
    }
    sequence.AppendInterval(0.5f);
    if (engine::ui::Button* claim = refs->ClaimButton.Get()) {
        SetScaleX(claim->transform(), 0.0f);
        sequence.Append(ScaleXTo(claim->transform(), _claimButtonScale, 0.5f, engine::Ease::OutBack)
                            .SetDelay(3.0f));
    }
    // The arrow starts only when the whole intro is done; until then no sweep is active and Update
    // leaves the multiplied claim's label alone.
    sequence.OnComplete([this] { ResetMultiplierRow(); });
    _animation = sequence.SetTimeScale(kAnimationSpeed)
                     .SetUpdate(engine::UpdateType::Real)
                     .SetLink(gameObject());
}

// Puts the arrow on the first cell and starts the sweep afresh; it runs after the intro and again
// after an advertisement that was not watched through.
void AdCoinMultiplierView::ResetMultiplierRow() {
    AdCoinMultiplierViewRefs* refs = Refs();
    engine::ui::RectTransform* arrow = refs ? refs->MultilplierArrow.Get() : nullptr;
    _multiplierSequence.Kill();
    if (!arrow || refs->Multipliers.empty())
        return;
    const float cells = static_cast<float>(refs->Multipliers.size());
    // The cells are centred on x = 0, so the first lies half the row's span to the left: 5 cells
    // of 130 give (5 - 1) * -0.5 * 130 = -260, and the sweep reaches 260 after 4 * 0.25 = 1 s.
    const float first = (cells - 1.0f) * -0.5f * refs->MultiplierCellSize;
    glm::vec3 position = arrow->transform().LocalPosition();
    position.x = first;
    arrow->transform().SetLocalPosition(position);
    for (const auto& label : refs->CoinsMultilpiersText) {
        if (label)
            label->transform().SetLocalScale(glm::vec3(1.0f));
    }
    // Back and forth over the cells for as long as the pop-up waits.
    _multiplierSequence = engine::Tweens::LocalMoveX(arrow->transform(), -first,
                                                     (cells - 1.0f) * kArrowSecondsPerCell)
                              .SetEase(engine::Ease::InOutSine)
                              .SetLoops(-1, engine::LoopType::Yoyo)
                              .SetUpdate(engine::UpdateType::Real);
}

void AdCoinMultiplierView::Update() {
    AdCoinMultiplierViewRefs* refs = Refs();
    // The list must not be empty past this point, because CellUnderArrow answers 0 when there are
    // no cells and its answer is used as an index below.
    if (!refs || !_multiplierSequence.IsActive() || refs->Multipliers.empty())
        return;
    // Rewritten only when the arrow reaches another cell: the label's text lays out again.
    const float under = refs->Multipliers[static_cast<size_t>(CellUnderArrow())];
    if (under != _currentMultiplier || !_multiplierShown)
        SetMultiplier(under);
}

int AdCoinMultiplierView::CellUnderArrow() const {
    const AdCoinMultiplierViewRefs* refs = Refs();
    if (!refs || refs->Multipliers.empty() || !refs->MultilplierArrow)
        return 0;
    const float cells = static_cast<float>(refs->Multipliers.size());
    const float x = refs->MultilplierArrow->transform().LocalPosition().x;
    // Reverses the placement in ResetMultiplierRow: with 5 cells of 130, x = -100 gives -0.77 + 2
    // = 1.23, so cell 1. The clamp keeps the index valid if the arrow lies beyond either end.
    const float cell = std::round(x / refs->MultiplierCellSize + (cells - 1.0f) * 0.5f);
    return static_cast<int>(std::clamp(cell, 0.0f, cells - 1.0f));
}

// The label shows the product, so a multiplier of 3 on a default value of 10 reads "30".
// _multiplierShown lets Update write the label the first time even when the cell's multiplier
// equals the initial 1.
void AdCoinMultiplierView::SetMultiplier(float multiplier) {
    _currentMultiplier = multiplier;
    _multiplierShown = true;
    if (AdCoinMultiplierViewRefs* refs = Refs())
        SetText(refs->MultiplierClaimButtonText,
                VeskKit::Format::StringFormat(
                    "{0}", static_cast<int>(std::lround(DefaultValue() * multiplier))));
}

void AdCoinMultiplierView::SetClaimButtonsInteractable(bool interactable) {
    if (AdCoinMultiplierViewRefs* refs = Refs()) {
        SetInteractable(refs->ClaimButton, interactable);
        SetInteractable(refs->MultiplierClaimButton, interactable);
    }
}

void AdCoinMultiplierView::ClaimButtonClicked() {
    SetClaimButtonsInteractable(false);
    PayClaim(1);
}

void AdCoinMultiplierView::MultiplierClaimButtonClicked() {
    // The arrow stops where the finger caught it; that cell is the multiplier paid.
    SetClaimButtonsInteractable(false);
    // Ending the sweep also stops Update from changing _currentMultiplier. The value is copied
    // before the advertisement, so the callback pays for the cell caught at the press.
    _multiplierSequence.Kill();
    const int multiplier = static_cast<int>(std::lround(_currentMultiplier));
    // The advertisement may report back after the pop-up is gone, so the callback holds a handle
    // and looks the view up again instead of capturing this.
    const engine::Handle<AdCoinMultiplierView> self(this);
    MarketAdServices::ShowRewardedAd(kMultipliedClaimPlacement, [self, multiplier](bool watched) {
        AdCoinMultiplierView* view = self.Get();
        if (!view)
            return;
        // Without a full viewing nothing is paid: the buttons come back and the arrow starts again
        // from the first cell, so the player can choose anew.
        if (!watched) {
            view->SetClaimButtonsInteractable(true);
            view->ResetMultiplierRow();
            return;
        }
        view->PayClaim(multiplier);
    });
}

void AdCoinMultiplierView::OnApplicationPause(bool paused) {
    if (!paused && !claimPaid_)
        SetClaimButtonsInteractable(true);
}

void AdCoinMultiplierView::PayClaim(int multiplier) {
    if (claimPaid_)
        return;
    // The flag is set before the reward call, so another press or a late advertisement callback
    // during the 2 s before closing returns above without paying.
    claimPaid_ = true;
    if (_timeBasedCoinsView)
        _timeBasedCoinsView->AdCoinsMultiplierClaimReward(multiplier);
    CloseAfterClaim();
}

void AdCoinMultiplierView::RemainingTimeBackButtonClicked() {
    StopRoutine(_remainingTimeCR);
    EM::DoFireHideViewEvent();
}

void AdCoinMultiplierView::CloseAfterClaim() {
    DelayedCall(kCloseDelay,
                [] {
                    EM::DoFireAdCoinMultClaimedEvent();
                    EM::DoFireHideViewEvent();
                })
        .SetUpdate(engine::UpdateType::Real)
        .SetLink(gameObject());
}

namespace {

const VeskKit::UIView::ViewRegistration<AdCoinMultiplierView> registration("AdCoinMultiplierView");

const engine::ComponentRegistration<AdCoinMultiplierViewRefs> refsRegistration(
    "AdCoinMultiplierViewRefs",
    [](AdCoinMultiplierViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("ViewForRemainingTimer", refs.ViewForRemainingTimer);
        fields.Link("ViewForClaimRewardWhenTimerDone", refs.ViewForClaimRewardWhenTimerDone);
        refs.Multipliers = fields.Floats("Multipliers");
        fields.LinkList("CoinsMultilpiersText", refs.CoinsMultilpiersText);
        // The size is read as a positive number because CellUnderArrow divides by it; the member's
        // present value is handed in as the second argument.
        refs.MultiplierCellSize =
            fields.PositiveFloat("MultiplierCellSize", refs.MultiplierCellSize);
        fields.Link("MultilpliersPanel", refs.MultilpliersPanel);
        fields.Link("MultilplierArrow", refs.MultilplierArrow);
        fields.Link("CoinsCountText", refs.CoinsCountText);
        fields.Link("MultiplierClaimButtonText", refs.MultiplierClaimButtonText);
        fields.Link("ClaimButton", refs.ClaimButton);
        fields.Link("MultiplierClaimButton", refs.MultiplierClaimButton);
        fields.Link("RemainingTimeBackButton", refs.RemainingTimeBackButton);
        fields.Link("RemainingTimeText", refs.RemainingTimeText);
    });

}  // namespace

}  // namespace Vesk::Casual::Market
