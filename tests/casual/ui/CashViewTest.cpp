/*
 * A reward is fired as an event, and the shown CashView takes it on: it waits, counts the label
 * up, adds the coins to the stored currency and announces the change. The tests follow this by
 * running time and reading the label, the balance and the light. The event lists are global, so
 * each handler added here has to be taken off again before its object goes away.
 */
#include <gtest/gtest.h>

#include "casual/ui/cash/CashEvents.h"
#include "casual/ui/cash/CashView.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "kit/configurations/Configs.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/uiview/ViewEvents.h"
#include "support/EngineFixture.h"

namespace {

using Vesk::Casual::Cash::AnimateCashModel;
using Vesk::Casual::Cash::CashView;
using Vesk::Casual::Cash::CashViewRefs;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

// Answers the top-view question as the view registry would.
struct TopView {
    // Each test may change this before it fires a reward; the handler reads it when asked.
    Views top = Views::GameplayHud;
    int Top() const { return static_cast<int>(top); }
};

class CashViewTest : public testing_support::EngineFixture {
protected:
    // Preferences, configuration and the top-view handler are in place before the view is shown,
    // and the view gets its references before Show.
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        VeskKit::Configurations::Configs::GameConfigs =
            std::make_unique<VeskKit::Configurations::GameConfig>();
        EM::OnGetTopView += VeskKit::Events::Bind<&TopView::Top>(&topView);

        engine::GameObject& root = engine::GameObject::Create("Balance");
        engine::GameObject& text = engine::GameObject::Create("Cash", &root.transform());
        light = &engine::GameObject::Create("Light", &root.transform());
        light->SetActive(false);
        auto& refs = root.AddComponent<CashViewRefs>();
        label = &text.AddComponent<engine::ui::Label>();
        refs.CashText = label;
        refs.Light = light;
        view = &root.AddComponent<CashView>();
        view->_ViewRefs = &refs;
        view->Show({});
    }
    // The view is hidden first, while the preferences, the configuration and the top-view handler
    // it was shown with still exist.
    void TearDown() override {
        view->Hide();
        EM::OnGetTopView -= VeskKit::Events::Bind<&TopView::Top>(&topView);
        engine::Preferences::SetCurrent(nullptr);
        VeskKit::Configurations::Configs::GameConfigs.reset();
    }

    engine::Preferences prefs;  // in memory
    TopView topView;
    CashView* view = nullptr;
    engine::ui::Label* label = nullptr;
    engine::GameObject* light = nullptr;
};

TEST_F(CashViewTest, GrantsEachRewardOnceWhenItsCountEndsAndTheDisplaysHearIt) {
    int announced = 0;
    struct Counter {
        // Heard is const, so it counts through a pointer to the test's own variable.
        int* count;
        void Heard(Currency) const { ++*count; }
    } counter{&announced};
    EM::OnUpdateCurrency += VeskKit::Events::Bind<&Counter::Heard>(&counter);

    EXPECT_TRUE(EM::DoFireAnimateCashEvent(AnimateCashModel(10.0, 0.0f)))
        << "the display grants, so the giver must not";
    // The second reward comes during the first one's pause, so the two overlap and each must still
    // be granted by itself.
    RunSeconds(0.5);
    EXPECT_TRUE(EM::DoFireAnimateCashEvent(AnimateCashModel(50.0, 0.0f)));
    // 10 coins count over 0.3 s after the 1 s pause; 50 over the longest count, 1.5 s.
    RunSeconds(0.65);
    // This is 1.15 s after the first reward: its count began at 1.0 s and ends at 1.3 s. Nothing
    // is granted until the count is over.
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 0.0);
    EXPECT_EQ(label->text, "5") << "the count runs linearly: half-way through, half of the 10";
    RunSeconds(0.2);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 10.0);
    // Now at 3.05 s. The second reward was fired at 0.5 s, so it paused until 1.5 s and counted
    // until 3.0 s.
    RunSeconds(1.7);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 60.0);
    EXPECT_EQ(label->text, "60");
    EXPECT_EQ(announced, 2);
    // Time enough for a second grant of either reward to show, if there were one.
    RunSeconds(3.0);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 60.0);
    // The counter is a local, so its handler must be gone before the test returns.
    EM::OnUpdateCurrency -= VeskKit::Events::Bind<&Counter::Heard>(&counter);
}

TEST_F(CashViewTest, HighlightShowsForARewardExceptOverTheLevelCompleteScreen) {
    const struct {
        Views top;
        bool lit;
    } cases[] = {{Views::GameplayHud, true}, {Views::LevelComplete, false}};
    for (const auto& c : cases) {
        topView.top = c.top;
        EM::DoFireAnimateCashEvent(AnimateCashModel(5.0, 0.0f));
        RunFrames(1);
        EXPECT_EQ(light->activeSelf(), c.lit) << VeskKit::UIView::ViewName(c.top);
        // Waiting out the light lets the next case start dark; otherwise the glow of the first
        // reward could be taken for the second one's.
        RunSeconds(CashView::kLightSeconds + 0.05);
        EXPECT_FALSE(light->activeSelf()) << VeskKit::UIView::ViewName(c.top);
    }
}

}  // namespace
