/*
 * Shows a won level's reward and hands control back once it is collected. Show picks the layout,
 * reads the reward and starts the needle, whose cell changes come back through SetRewardMultiX and
 * set the multiplier. The collect paths meet in AnimateCoins, which counts the coin label up and
 * then runs a callback that hides the view and fires the event for the choice made. Only the ad
 * path adds currency here, so the callbacks must stay distinct.
 */
#include "game/features/levelcomplete/LevelCompleteView.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextTweens.h"
#include "game/core/CoreEvents.h"
#include "game/core/KnotfallController.h"
#include "game/features/coins/CoinsAnim.h"
#include "game/features/levelcomplete/RewardMultiplier.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"

using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Events::Bind;
using VeskKit::UIView::SetInteractable;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::SetText;
namespace EM = VeskKit::Events::EventManager;

namespace {

// Together these put the end of the count 1.9 s after AnimateCoins starts it: 0.4 s of delay, then
// 1.5 s of counting.
constexpr float kCountDelaySeconds = 0.4f;
constexpr float kCountSeconds = 1.5f;

// 11 coins with a one-space gap give "11 <sprite=0>"; the ad button's label asks for two spaces.
std::string CoinAmount(int coins, const char* gap) {
    return std::to_string(coins) + gap + "<sprite=0>";
}

}  // namespace

void LevelCompleteView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    LevelCompleteViewRefs* refs = Refs();
    if (!refs)
        return;
    // Collecting switches these buttons off and nothing in the collect paths switches them on
    // again, so each show has to.
    SetInteractable(refs->btnConinue, true);
    SetInteractable(refs->btnContinueMultiplier, true);
    SetInteractable(refs->btnGetRewardAd, true);

    const int level = Orvane::Tools::GlobalPrefs::NormalModeCurrentLevel();
    // Both conditions must hold: a challenge or boss level gets the plain layout however far the
    // player has come in normal mode.
    multiplierLayout_ = level >= RemoteConfig::multiplier_start_level &&
                        KnotfallController::CurrentMode == GameMode::Normal;
    SetShown(refs->emojiComplete, !multiplierLayout_);
    // The first level keeps its authored picture.
    if (level > 0 && !refs->spEmojis.empty()) {
        if (engine::ui::Image* picture = refs->imgEmojis.Get()) {
            // The distribution includes both ends, hence size - 1. The check for an empty list
            // above keeps that subtraction from wrapping around.
            std::uniform_int_distribution<size_t> pick(0, refs->spEmojis.size() - 1);
            picture->sprite = refs->spEmojis[pick(random_)];
        }
    }
    SetShown(refs->multplrComplete, multiplierLayout_);
    UpdateCurrency(Currency::Coins);

    // The reward must be read before SetRewardMultiX runs below, since that multiplies it for the
    // ad button: a reward of 11 in cell 0, which pays 2, shows 22.
    reward = VeskKit::Database::DatabaseManager::GetInt(
        VeskKit::Configurations::Constants::LEVEL_COMPLETE_REWARD, 0);
    SetText(refs->txtLevelReward, CoinAmount(reward, " "));
    SetText(refs->txtLevelRewardMultiplier, CoinAmount(reward, " "));
    // The needle reports only a cell it enters, and not before the next frame; until then the ad
    // button offers the cell the reset needle stands in, never the authored zero or the amount
    // of the previous level.
    SetRewardMultiX(RewardMultiplier::MultiplierOfCell(0));
    SwingNeedle();
    AdsManager::Instance().RefreshBannerAd();
}

void LevelCompleteView::SwingNeedle() {
    // The swing loops without end, so an earlier one has to be killed or two tweens would turn the
    // same needle.
    needle_.Kill();
    LevelCompleteViewRefs* refs = Refs();
    engine::ui::RectTransform* needle = refs ? refs->rewardMultiX.Get() : nullptr;
    if (!needle)
        return;
    // The rotation below is relative to the starting angle. From 0 the needle swings between 0 and
    // 40 degrees; left at 25 by an earlier stop, it would swing between 25 and 65 and leave the
    // cells.
    needle->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    needle_ =
        engine::Tweens::LocalRotate(needle->transform(), glm::vec3(0.0f, 0.0f, kNeedleSwingDegrees),
                                    kNeedleSwingSeconds)
            .SetRelative()
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void LevelCompleteView::OnDisable() {
    needle_.Kill();
}

void LevelCompleteView::RegisterEvents() {
    if (LevelCompleteViewRefs* refs = Refs()) {
        buttons_.Add(refs->btnConinue, [this] { Continue(); });
        buttons_.Add(refs->btnContinueMultiplier, [this] { ContinueMultiplier(); });
        buttons_.Add(refs->btnGetRewardAd, [this] { GetRewardMultiplierAd(); });
    }
    EM::OnUpdateCurrency += Bind<&LevelCompleteView::UpdateCurrency>(this);
}

void LevelCompleteView::UnregisterEvents() {
    buttons_.RemoveAll();
    // Bind with the same method and object stands for the handler added in RegisterEvents, so no
    // token is needed here, unlike for the buttons.
    EM::OnUpdateCurrency -= Bind<&LevelCompleteView::UpdateCurrency>(this);
}

void LevelCompleteView::SetRewardMultiX(int multiX) {
    rewardMultiple = multiX;
    if (LevelCompleteViewRefs* refs = Refs())
        SetText(refs->txtMultiplierRewardAd, CoinAmount(multiX * reward, "  "));
}

void LevelCompleteView::UpdateCurrency(Currency currency) {
    // The event says only which currency changed; the amount is read afresh from CurrencyManager.
    if (currency != Currency::Coins)
        return;
    if (LevelCompleteViewRefs* refs = Refs())
        SetText(refs->txtCoins,
                VeskKit::Format::ToString(CurrencyManager::GetCurrency(Currency::Coins), "####0"));
}

void LevelCompleteView::Continue() {
    LevelCompleteViewRefs* refs = Refs();
    engine::ui::Button* button = refs ? refs->btnConinue.Get() : nullptr;
    if (!button)
        return;
    // Switched off before the count starts, so a second tap can't start another count and fire the
    // continue event twice.
    button->interactable = false;
    // The callback adds no coins itself and captures nothing, so it doesn't depend on this view
    // still being alive when the count ends.
    AnimateCoins(*button, reward, [] {
        EM::DoFireHideViewEvent();
        EM::DoFireContinueButtonClicked();
    });
    PlayButtonImpact();
}

void LevelCompleteView::ContinueMultiplier() {
    LevelCompleteViewRefs* refs = Refs();
    engine::ui::Button* button = refs ? refs->btnContinueMultiplier.Get() : nullptr;
    if (!button)
        return;
    button->interactable = false;
    // The ad button goes off too, otherwise the player could start the multiplied payout while the
    // base one is being counted.
    SetInteractable(refs->btnGetRewardAd, false);
    AnimateCoins(*button, reward, [] {
        EM::DoFireHideViewEvent();
        EM::DoFireContinueButtonClicked();
    });
    PlayButtonImpact();
}

void LevelCompleteView::GetRewardMultiplierAd() {
    // The needle stops where it is: the cell under it, and the multiplier, are fixed from now on
    // (a failed ad may be tried again at the same multiplier).
    needle_.Kill();
    // The ad's result arrives later, when this view may be gone. The handle is looked up at that
    // point, and a destroyed view gets no call.
    const engine::Handle<LevelCompleteView> self(this);
    AdsManager::Instance().ShowRewardedAd("rv_reward_multiplier", [self](bool earned) {
        LevelCompleteView* view = self.Get();
        if (earned && view)
            view->RewardEarned();
    });
    PlayButtonImpact();
}

void LevelCompleteView::RewardEarned() {
    LevelCompleteViewRefs* refs = Refs();
    engine::ui::Button* button = refs ? refs->btnGetRewardAd.Get() : nullptr;
    if (!button)
        return;
    button->interactable = false;
    SetInteractable(refs->btnContinueMultiplier, false);
    // The product is fixed here and captured by value, so the amount counted up and the amount
    // paid are the same: 11 in a cell that pays 5 gives 55 for both.
    const int coins = reward * rewardMultiple;
    AnimateCoins(*button, coins, [coins] {
        // The currency is added before the update event, because listeners such as UpdateCurrency
        // read the balance when the event reaches them.
        CurrencyManager::AddCurrency(Currency::Coins, coins, false);
        EM::DoFireUpdateCurrencyEvent(Currency::Coins);
        EM::DoFireHideViewEvent();
        EM::DoFireContinueRewardButton();
    });
}

void LevelCompleteView::AnimateCoins(engine::ui::Button& spawnPoint, int amount,
                                     std::function<void()> done) {
    // Refs() is not checked here: callers must already have found it non-null, as all three do.
    LevelCompleteViewRefs* refs = Refs();
    if (CoinsAnim* coins = refs->coinAnimator.Get())
        coins->Animate(spawnPoint.transform().Position());
    engine::ui::Label* counter = refs->txtCoins.Get();
    if (!counter) {
        // With no label to count there is no tween to finish, so the callback runs at once;
        // skipping it would leave the player on this screen and lose an ad reward.
        done();
        return;
    }
    // The counter shows the reward counted in before the coins are added.
    const double total = CurrencyManager::GetCurrency(Currency::Coins) + amount;
    engine::ui::CountTo(*counter, total, kCountSeconds, true)
        .SetDelay(kCountDelaySeconds)
        .OnComplete(std::move(done));
}

namespace {

const VeskKit::UIView::ViewRegistration<LevelCompleteView> registration("LevelCompleteView");

// The strings are the keys the links are read by, so their spelling has to match the authored
// data, even where it looks odd.
const engine::ComponentRegistration<LevelCompleteViewRefs> refsRegistration(
    "LevelCompleteViewRefs", [](LevelCompleteViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("txtCoins", refs.txtCoins);
        fields.Link("txtLevelReward", refs.txtLevelReward);
        fields.Link("txtLevelRewardMultiplier", refs.txtLevelRewardMultiplier);
        fields.Link("txtMultiplierRewardAd", refs.txtMultiplierRewardAd);
        fields.Link("btnConinue", refs.btnConinue);
        fields.Link("btnContinueMultiplier", refs.btnContinueMultiplier);
        fields.Link("btnGetRewardAd", refs.btnGetRewardAd);
        fields.Link("imgEmojis", refs.imgEmojis);
        refs.spEmojis = fields.Strings("spEmojis");
        fields.Link("rewardMultiX", refs.rewardMultiX);
        fields.Link("emojiComplete", refs.emojiComplete);
        fields.Link("multplrComplete", refs.multplrComplete);
        fields.Link("coinAnimator", refs.coinAnimator);
    });

}  // namespace
