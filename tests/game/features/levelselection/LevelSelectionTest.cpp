/*
 * Checks that the level list scrolls to the current level, by two routes: SnapToTarget, read back
 * as a normalized scroll position, and SetContentViewToIndex, read back as the content's local
 * position. SetUp builds the canvas, view, content and items by hand, so each expected number
 * follows from the sizes given there. An index without an item must leave the content where it is.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/features/levelselection/LevelSelection.h"
#include "support/EngineFixture.h"

namespace {

using engine::ui::RectTransform;

// A scroll view 100 high over a column of 11 items 100 high each.
class LevelSelectionTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& view = engine::GameObject::Create("View");
        view.transform().SetParent(&canvas.transform(), false);
        view.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
        engine::GameObject& content = engine::GameObject::Create("Content");
        content.transform().SetParent(&view.transform(), false);
        RectTransform& contentRect = content.AddComponent<RectTransform>();
        contentRect.sizeDelta = {100.0f, 1100.0f};
        for (int i = 0; i < 11; ++i) {
            engine::GameObject& item = engine::GameObject::Create("Item " + std::to_string(i));
            item.transform().SetParent(&content.transform(), false);
            item.AddComponent<RectTransform>().sizeDelta = {100.0f, 100.0f};
            // Centres run from 500 for item 0 through 0 for item 5 to -500 for item 10. The
            // column's top edge is at 550, half of 1100, and an item's centre lies 50 below its
            // own top.
            item.transform().SetLocalPosition(
                {0.0f, 500.0f - 100.0f * static_cast<float>(i), 0.0f});
        }
        scroll = &view.AddComponent<engine::ui::ScrollRect>();
        scroll->content = &contentRect;
        scroll->horizontal = false;
        // Without limits on the movement, the scroll view does not pull the content back from
        // where the selection puts it.
        scroll->movementType = engine::ui::MovementType::Unrestricted;
        selection = &view.AddComponent<LevelSelection>();
        selection->container = &contentRect;
        selection->scrollRect = scroll;
        RunFrames(1);
    }
    engine::ui::ScrollRect* scroll = nullptr;
    LevelSelection* selection = nullptr;
};

TEST_F(LevelSelectionTest, SnapsToTheCurrentLevelsPlaceAndRefusesAChildThatIsNotThere) {
    selection->currentLevel = 5;
    // No target is passed, so the place has to come from currentLevel.
    selection->SnapToTarget(nullptr);
    RunFrames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);  // 5 of 0..10

    selection->SetContentViewToIndex();
    const glm::vec3 moved = scroll->content->transform().LocalPosition();
    EXPECT_FLOAT_EQ(moved.y, 0.0f);  // item 5 stands at the middle of the column

    selection->currentLevel = 3;
    selection->SetContentViewToIndex();
    // Item 3 stands at 500 - 300 = 200, so the content moves down by 200 to bring it to the
    // middle.
    EXPECT_FLOAT_EQ(scroll->content->transform().LocalPosition().y, -200.0f);

    engine::LogCapture log;
    // The items are numbered 0 to 10, so 11 is the first index without a child.
    selection->currentLevel = 11;
    selection->SetContentViewToIndex();
    EXPECT_TRUE(log.Contains("Invalid child index!"));
    EXPECT_FLOAT_EQ(scroll->content->transform().LocalPosition().y, -200.0f) << "unchanged";
}

}  // namespace
