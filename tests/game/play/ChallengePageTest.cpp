// The challenge screen hosted as a page of the game menu, the way the menu makes its pages: from
// the view's template, inside a page slot, shown and hidden with the menu, never on the view
// stack (made here beside the menu's own page, hence the slot in the paths). Only the menu scene
// is loaded, so the screen leaves coins, lives and closing to the menu, and a card's play loads
// the play scene on the stored challenge level.

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "game/features/challengemode/ChallengeModeView.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/uiview/UIViewController.h"

namespace {

using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;

class ChallengePageTest : public play_testing::PlayFixture {};

TEST_F(ChallengePageTest, AsAMenuPageItLeavesTheHudToTheMenuAndItsPlayLoadsThePlayScene) {
    Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(9);
    RunFrames(1);
    engine::GameObject& slot = engine::GameObject::Create("Page slot");
    engine::GameObject* page = engine::Instantiate("views/ChallengeMode", &slot.transform());
    ASSERT_NE(page, nullptr);
    auto* view = page->GetComponent<ChallengeModeView>();
    ASSERT_NE(view, nullptr);
    page->SetActive(false);
    view->Show({});
    RunFrames(2);

    const auto shown = [](const std::string& path) {
        const std::vector<engine::ui::Button*> found = engine::ui::FindButtons(path);
        return found.size() == 1 && found[0]->isActiveAndEnabled();
    };
    EXPECT_FALSE(shown("Page slot/ChallengeMode/btnClose"));
    EXPECT_FALSE(page->transform().Find("hudCoins")->gameObject().activeSelf());
    EXPECT_FALSE(page->transform().Find("hudLives")->gameObject().activeSelf());
    EXPECT_TRUE(shown("Page slot/ChallengeMode/Level : 1/btnBuy"));
    EXPECT_FALSE(shown("Page slot/ChallengeMode/Level : 2/btnBuy")) << "level 2 opens at 15";

    CurrencyManager::AddCurrency(Currency::Coins, 101, true);
    ASSERT_TRUE(engine::ui::FindButtons("Page slot/ChallengeMode/Level : 1/btnBuy")[0]->Click());
    RunFrames(1);
    ASSERT_TRUE(shown("Page slot/ChallengeMode/Level : 1/btnPlay"));
    ASSERT_TRUE(engine::ui::FindButtons("Page slot/ChallengeMode/Level : 1/btnPlay")[0]->Click());
    RunSeconds(1.0);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Lives), 4.0);
    EXPECT_EQ(engine.scenes().sceneCount(), 2u);
    EXPECT_EQ(KnotfallController::CurrentMode, GameMode::Challenge);
    view->Hide();  // with the menu
    EXPECT_FALSE(page->activeSelf());
}

}  // namespace
