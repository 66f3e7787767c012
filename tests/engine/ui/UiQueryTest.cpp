/*
 * Checks how a slash-separated path is matched against an object in a four-level hierarchy, and
 * how the object's full path is written. The hierarchy is built once and every case asks about the
 * same button.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiQuery.h"
#include "support/EngineFixture.h"

namespace {

class UiQueryTest : public testing_support::EngineFixture {};

TEST_F(UiQueryTest, APathNamesTheElementAndSomeOfItsAncestorsInOrder) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::GameObject& view = engine::GameObject::Create("LevelComplete", &canvas.transform());
    engine::GameObject& plain = engine::GameObject::Create("Plain", &view.transform());
    engine::GameObject& button = engine::GameObject::Create("btnConinue", &plain.transform());
    struct Case {
        const char* path;
        bool matches;
    };
    // The last name must be the object's own; the names before it must be ancestors in order from
    // the root down, though levels may be left out, as in Canvas/btnConinue.
    const Case cases[] = {
        {"btnConinue", true},
        {"LevelComplete/btnConinue", true},
        {"LevelComplete/Plain/btnConinue", true},
        {"Canvas/LevelComplete/btnConinue", true},
        {"Canvas/btnConinue", true},
        {"Plain/LevelComplete/btnConinue", false},  // out of order
        {"LevelFail/btnConinue", false},
        {"LevelComplete", false},  // names an ancestor, not the button
        {"LevelComplete/Plain", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ui::PathMatches(button, c.path), c.matches) << c.path;
    EXPECT_EQ(engine::ui::ObjectPath(button), "Canvas/LevelComplete/Plain/btnConinue");
}

}  // namespace
