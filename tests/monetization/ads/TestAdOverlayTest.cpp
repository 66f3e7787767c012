// The test ad card keeps every text inside it, clear of its edges, however long the placement's
// name: the text shrinks to fit, and past the smallest size it ends in an ellipsis.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "monetization/ads/TestAdOverlay.h"
#include "tests/monetization/support/AdsRun.h"

namespace {

engine::ui::RectTransform& Child(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->gameObject().GetComponent<engine::ui::RectTransform>();
}

TEST(TestAdOverlayTest, ThePlacementStaysClearOfTheCardsEdges) {
    monetization_testing::AdsRun run;
    for (const char* placement :
         {"rv_level_fail_more_moves_challenge",
          "rv_level_fail_more_moves_challenge_and_then_a_great_deal_more_text_than_fits"}) {
        SCOPED_TRACE(placement);
        TestAdCard& card = ShowTestAd(AdFormat::Rewarded, "AppLovin MAX", placement, 5.0f,
                                      AdViewer::Player, nullptr);
        engine::ui::RectTransform& cardRect = Child(card.gameObject(), "Card");
        for (const char* text : {"Card/Title", "Card/Format", "Card/Placement", "Card/Countdown"}) {
            engine::ui::RectTransform& rect = Child(card.gameObject(), text);
            // Every line inside the card with a margin on both sides...
            EXPECT_LE(rect.sizeDelta.x + 2.0f * TestAdCard::kPadding, cardRect.sizeDelta.x + 0.01f) << text;
            EXPECT_LE(std::abs(rect.anchoredPosition().y) + rect.sizeDelta.y / 2.0f,
                      cardRect.sizeDelta.y / 2.0f)
                << text;
            // ...and the text drawn within its line.
            auto& label = *rect.gameObject().GetComponent<engine::ui::Label>();
            const engine::ui::UiRect box{{0, 0}, rect.sizeDelta};
            EXPECT_LE(label.LaidOut(box).width, rect.sizeDelta.x + 0.01f) << text;
        }
        auto& label = *Child(card.gameObject(), "Card/Placement")
                           .gameObject()
                           .GetComponent<engine::ui::Label>();
        const std::string shown =
            label.ShownText({{0, 0}, Child(card.gameObject(), "Card/Placement").sizeDelta});
        EXPECT_TRUE(shown.starts_with("rv_level_fail")) << shown;
        card.Close();
        run.Frames(1);
    }
}

}  // namespace
