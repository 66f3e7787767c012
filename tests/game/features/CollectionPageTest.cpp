#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "game/features/collection/CollectionView.h"
#include "game/features/collectionpreview/PreviewUpdater.h"
#include "tests/game/features/SkinsFixture.h"

namespace {

// A host (the paged game menu to come) makes the screen from its template inside a page slot of
// its own and shows and hides it with itself; the screen is then no view of the registry.
class CollectionPageTest : public skins_testing::SkinsFixture {};

TEST_F(CollectionPageTest, AsAHostsPageTheScreenHasNoCloseButtonAndItsPreviewComesAndGoesWithIt) {
    engine::GameObject& slot = engine::GameObject::Create("Page slot");
    engine::GameObject* page = engine::Instantiate("views/Collection", &slot.transform());
    ASSERT_NE(page, nullptr);
    auto* view = page->GetComponent<CollectionView>();
    ASSERT_NE(view, nullptr);
    view->Show({});
    RunFrames(2);
    engine::Transform* header = page->transform().Find("Header");
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->gameObject().activeSelf()) << "a page is left by its host, not closed";
    auto* preview = engine::FindObjectOfType<PreviewUpdater>();
    ASSERT_NE(preview, nullptr) << "the preview board shows with the page";
    EXPECT_EQ(preview->lastRopeIndex, 0);
    view->Hide();
    EXPECT_FALSE(preview->gameObject().activeInHierarchy());
}

}  // namespace
