// The whole event registry, across the parts that declare it.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "casual/market/MarketEvents.h"
#include "casual/ui/cash/CashEvents.h"
#include "casual/ui/mainmenu/GameMenuEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/CoreEvents.h"
#include "game/features/bossmode/BossModeEvents.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/lives/LivesEvents.h"
#include "game/features/pin/PinEvents.h"
#include "game/features/rope/RopeEvents.h"
#include "kit/connectivity/ConnectivityEvents.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsEvents.h"
#include "support/EngineFixture.h"

namespace VeskKit::Events {
namespace {

namespace EM = EventManager;
using Vesk::Casual::Cash::AnimateCashModel;

// Observables with different signatures fit one table because each address converts to a pointer
// to Observable<>, and Type() is read through that. The kind tells how an event is used: Default
// carries nothing, Parameter hands a payload to its listeners, Callback asks for an answer, and
// CallbackAndParameter does both.
TEST(EventCatalogueTest, EveryObservableHasItsKind) {
    const std::vector<std::pair<const Observable<>*, ObserverType>> kinds = {
        {&EM::OnCheckInternetConnectivity, ObserverType::Callback},
        {&EM::OnGetOpenViewsCount, ObserverType::Callback},
        {&EM::OnGetTopView, ObserverType::Callback},
        {&EM::OnGetUICamera, ObserverType::Callback},
        {&EM::OnUpdateCurrency, ObserverType::Parameter},
        {&EM::OnShowView, ObserverType::Parameter},
        {&EM::OnHideViewWithId, ObserverType::Parameter},
        {&EM::OnUpdateNotifDot, ObserverType::Parameter},
        {&EM::OnShowGameMenuView, ObserverType::Parameter},
        {&EM::OnScrollSnapIndex, ObserverType::Parameter},
        {&EM::OnLoadLevel, ObserverType::Parameter},
        {&EM::OnUpdateMoves, ObserverType::Parameter},
        {&EM::OnUpdateMode, ObserverType::Parameter},
        {&EM::OnCheckChallengeLevel, ObserverType::Parameter},
        {&EM::OnAddMoreMoves, ObserverType::Parameter},
        {&EM::OnAddMoreTime, ObserverType::Parameter},
        {&EM::LevelFailType, ObserverType::Parameter},
        {&EM::OnGetViewActiveStatus, ObserverType::CallbackAndParameter},
        {&EM::OnLivesUsed, ObserverType::CallbackAndParameter},
        {&EM::OnPreLoadGame, ObserverType::Default},
        {&EM::OnPinSelected, ObserverType::Default},
        {&EM::OnPinDeselected, ObserverType::Default},
        {&EM::OnMoveUsed, ObserverType::Default},
        {&EM::OnCheckCollision, ObserverType::Default},
        {&EM::OnRopeMovementReset, ObserverType::Default},
        {&EM::OnRopeUntangle, ObserverType::Default},
        {&EM::OnTaskComplete, ObserverType::Default},
        {&EM::OnTaskFail, ObserverType::Default},
        {&EM::OnContinueButtonClicked, ObserverType::Default},
        {&EM::OnContinueRewardButton, ObserverType::Default},
        {&EM::OnFailTapToContinue, ObserverType::Default},
        {&EM::OnReloadLevel, ObserverType::Default},
        {&EM::OnUnloadGame, ObserverType::Default},
        {&EM::OnLoadChallengeLevel, ObserverType::Default},
        {&EM::OnQuitChallengeLevel, ObserverType::Default},
        {&EM::OnLoadBossLevel, ObserverType::Default},
        {&EM::OnQuitBossLevel, ObserverType::Default},
        {&EM::OnHideView, ObserverType::Default},
        {&EM::OnHideAllViews, ObserverType::Default},
        {&EM::OnScrollSnap, ObserverType::Default},
        {&EM::OnAdCoinMultRewardClaimed, ObserverType::Default},
        {&EM::OnCollectionLoaded, ObserverType::Default},
        {&EM::OnCollectionUnloaded, ObserverType::Default},
        {&EM::OnPreviewTapped, ObserverType::Default},
        {&EM::OnStartConnectionUpdate, ObserverType::Default},
        {&EM::OnAdmobInterAdClosed, ObserverType::Default},
    };
    // EXPECT rather than ASSERT lets the loop run on after a mismatch, so one run reports every
    // entry that differs. The message gives the kind the table expected.
    for (const auto& [observable, kind] : kinds) {
        EXPECT_EQ(observable->Type(), kind) << ObserverTypeName(kind);
    }
}

// The subscriber lists are shared by the whole process, so this holds only while no other test
// leaves a subscriber behind; the tests below that subscribe also unsubscribe before they end.
TEST(EventCatalogueTest, UnansweredQuestionsGiveDefaults) {
    EXPECT_EQ(EM::DoFireGetTopViewEvent(), 0);
    EXPECT_EQ(EM::DoFireGetOpenViewsCountEvent(), 0);
    EXPECT_FALSE(EM::DoFireGetViewActiveStatusEvent(UIView::Views::GameMenu));
    // The camera question answers with a handle, not a bare pointer, so having no camera shows as
    // a null id that can be checked without touching an object.
    EXPECT_TRUE(EM::DoFireGetUICameraEvent().Id().IsNull());
    EXPECT_FALSE(EM::DoFireCheckInternetConnectivityEvent());
    EXPECT_FALSE(EM::DoFireOnLivesUsedEvent(1));
    // For the yes-or-no questions false also stands for nobody having answered, so a caller cannot
    // tell a refusal from an empty list.
    EXPECT_FALSE(EM::DoFireAnimateCashEvent(AnimateCashModel(50, 0)));
    // Lists without subscribers do nothing at all.
    EM::DoFireRopeClear(nullptr);
    EM::DoFireMaxBannerLoaded();
    EM::DoFireDisableAnimFromCollection();
}

// A question with several subscribers calls them all in the order they were added and keeps only
// the last return value. Order of subscription therefore decides the answer, while each subscriber
// still sees the payload.
TEST(EventCatalogueTest, AnimateCashAnswersWithTheLastSubscriber) {
    struct Display {
        bool grants;
        double seen = 0;
        bool Animate(const AnimateCashModel& model) {
            seen = model.Cash;
            return grants;
        }
    };
    // Only grants is given here; seen keeps its initialiser of 0, which neither fired amount
    // equals.
    Display granting{true}, watching{false};
    EM::OnAnimateCash += Bind<&Display::Animate>(&granting);
    EM::OnAnimateCash += Bind<&Display::Animate>(&watching);
    // granting runs first and returns true, then watching returns false, and that false is the
    // answer. Both have stored 120 by now.
    EXPECT_FALSE(EM::DoFireAnimateCashEvent(AnimateCashModel(120, 0)));
    EM::OnAnimateCash -= Bind<&Display::Animate>(&watching);
    // With watching gone, granting is the last subscriber, so its true comes through. Its seen
    // goes from 120 to 30, while watching keeps 120, which shows that it was no longer called.
    EXPECT_TRUE(EM::DoFireAnimateCashEvent(AnimateCashModel(30, 0)));
    // A freshly made Bind of the same method and object removes the earlier one, so no handle has
    // to be kept. The binding points at a local, so it must be gone before the function returns.
    EM::OnAnimateCash -= Bind<&Display::Animate>(&granting);
    EXPECT_EQ(granting.seen, 30);
    EXPECT_EQ(watching.seen, 120);
}

// Each field of the listener starts at a value other than the one fired, so a payload that never
// arrives, or arrives changed, fails the comparison at the end.
TEST(EventCatalogueTest, PayloadsReachTheirListeners) {
    struct Hud {
        FailType failType = FailType::Moves;
        GameMode mode = GameMode::Normal;
        UIView::Views hidden = UIView::Views::MainMenu;
        void SetFailType(FailType type) { failType = type; }
        void ModeUpdated(GameMode updated) { mode = updated; }
        void HideView(UIView::Views id) { hidden = id; }
    } hud;
    EM::LevelFailType += Bind<&Hud::SetFailType>(&hud);
    EM::OnUpdateMode += Bind<&Hud::ModeUpdated>(&hud);
    EM::OnHideViewWithId += Bind<&Hud::HideView>(&hud);
    EM::DOFireLevelFailType(FailType::Timer);
    EM::DoFireUpdateMode(GameMode::Challenge);
    EM::DoFireHideViewEvent(UIView::Views::ChallengeMode);
    // hud lives on the stack while the event lists outlive the test, so all three bindings are
    // taken off before it goes out of scope.
    EM::LevelFailType -= Bind<&Hud::SetFailType>(&hud);
    EM::OnUpdateMode -= Bind<&Hud::ModeUpdated>(&hud);
    EM::OnHideViewWithId -= Bind<&Hud::HideView>(&hud);
    EXPECT_EQ(hud.failType, FailType::Timer);
    EXPECT_EQ(hud.mode, GameMode::Challenge);
    EXPECT_EQ(hud.hidden, UIView::Views::ChallengeMode);
}

// The camera test creates a game object with a component, so it runs on the engine fixture; the
// tests above need only the event lists.
class UICameraEventTest : public testing_support::EngineFixture {};

TEST_F(UICameraEventTest, TheCameraComesOutOfTheAnswer) {
    engine::Camera& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
    struct Registry {
        UIView::UICameraModel model;
        UIView::UICameraModel GetUICamera() { return model; }
    } registry{UIView::UICameraModel(&camera)};
    // The subscriber returns a UICameraModel wrapped around the camera, and the fire function
    // unwraps it, so callers get the camera's handle and never see the model.
    EM::OnGetUICamera += Bind<&Registry::GetUICamera>(&registry);
    EXPECT_EQ(EM::DoFireGetUICameraEvent().Get(), &camera);
    EM::OnGetUICamera -= Bind<&Registry::GetUICamera>(&registry);
    // The camera object still exists here, yet the answer is null again: each call asks the
    // current subscribers and no earlier answer is remembered.
    EXPECT_EQ(EM::DoFireGetUICameraEvent().Get(), nullptr);
}

}  // namespace
}  // namespace VeskKit::Events
