/*
 * Builds a column of level nodes once and renumbers the same nodes each time it is enabled.
 * Refresh has two layouts: from level 3 on it numbers outwards from the middle node, and before
 * that it shows only InitLevelItems, numbered from 1. InitLevelItems holds handles to nodes that
 * are also in levelItems, so each layout has to undo what the other hid or switched off. The nodes
 * must exist before Refresh can show anything; with none it only sets CurrentIndex.
 */
#include "game/features/levelselection/LevelSelector.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "game/features/levelselection/LevelItem.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/uiview/ViewControls.h"

using Orvane::Tools::GlobalPrefs;

namespace {

// InitLevelItems start at this node.
constexpr size_t kFirstInitItem = 3;

void SetNodeShown(const engine::Handle<LevelItem>& node, bool shown) {
    if (LevelItem* item = node.Get())
        item->gameObject().SetActive(shown);
}

}  // namespace

void LevelSelector::Awake() {
    CreateItems();
}

void LevelSelector::CreateItems() {
    // A list that already has levelCount nodes is left alone, so a repeated call adds no
    // duplicates.
    if (levelCount <= 0 || static_cast<int>(levelItems.size()) == levelCount)
        return;
    engine::GameObject* parent = Content.Get();
    if (!parent)
        return;
    for (int i = 0; i < levelCount; ++i) {
        engine::GameObject* node = engine::Instantiate(levelItemTemplate, &parent->transform());
        LevelItem* item = node ? node->GetComponent<LevelItem>() : nullptr;
        // Nodes made before this point stay in the lists; Refresh goes by the list's size, not by
        // levelCount.
        if (!item)
            return;  // a broken node template: reported once
        node->SetName("Level " + std::to_string(i));
        levelItems.emplace_back(item);
        // With ten nodes, nodes 3 to 9 go into both lists and nodes 0 to 2 only into levelItems.
        if (static_cast<size_t>(i) >= kFirstInitItem)
            InitLevelItems.emplace_back(item);
    }
}

void LevelSelector::OnEnable() {
    const int repeat = GlobalPrefs::RepeatLevels();
    // The repeat counter wins once it reaches 1. Adding 1 gives the 1-based number Refresh
    // expects: repeat 0 and normal 4 show level 5, repeat 12 shows level 13.
    Refresh((repeat >= 1 ? repeat : GlobalPrefs::NormalModeCurrentLevel()) + 1);
}

void LevelSelector::Refresh(int shownLevel) {
    const int count = static_cast<int>(levelItems.size());
    // Ten nodes give 4. A single node gives -1, which is why the middle node is guarded below.
    CurrentIndex = count / 2 - 1;
    if (count == 0)
        return;
    if (shownLevel > 2) {
        // Nodes hidden while the player was on the first two levels show again, with the
        // segment below the first of them; node 0 is left as it is.
        for (int i = 1; i < count; ++i) {
            SetNodeShown(levelItems[static_cast<size_t>(i)], true);
            if (LevelItem* item = levelItems[static_cast<size_t>(i)].Get())
                VeskKit::UIView::SetShown(item->progressBelow, true);
        }
        // Above the middle, with ten nodes and level 7, nodes 5 to 9 get levels 8 to 12.
        for (int i = CurrentIndex + 1; i < count; ++i) {
            if (LevelItem* item = levelItems[static_cast<size_t>(i)].Get()) {
                item->SetLevelNo(shownLevel + (i - CurrentIndex));
                item->SetLevelState(LevelSelectionState::Locked);
            }
        }
        // Below the middle, in the same case, nodes 3, 2 and 1 get levels 6, 5 and 4. The loop
        // ends at 1, so node 0 is not touched.
        for (int i = CurrentIndex - 1; i >= 1; --i) {
            if (LevelItem* item = levelItems[static_cast<size_t>(i)].Get()) {
                const int number = shownLevel - (CurrentIndex - i);
                item->SetLevelNo(number);
                item->SetLevelState(LevelSelectionState::Completed);
                // Below level 1 there is no level to show (level 3 would reach down to 0).
                item->gameObject().SetActive(number >= 1);
            }
        }
        if (CurrentIndex >= 0) {
            if (LevelItem* item = levelItems[static_cast<size_t>(CurrentIndex)].Get()) {
                item->SetLevelNo(shownLevel);
                item->SetLevelState(LevelSelectionState::Current);
            }
        }
        return;
    }
    // Everything is hidden first, so the nodes before InitLevelItems stay hidden whichever layout
    // was shown last.
    for (const auto& node : levelItems) SetNodeShown(node, false);
    for (size_t i = 0; i < InitLevelItems.size(); ++i) {
        SetNodeShown(InitLevelItems[i], true);
        if (LevelItem* item = InitLevelItems[i].Get())
            item->SetLevelNo(static_cast<int>(i) + 1);
    }
    if (InitLevelItems.empty())
        return;
    // The lowest node shown is level 1, with nothing under it to connect to. The other layout
    // switches the segment on again.
    if (LevelItem* first = InitLevelItems.front().Get())
        first->DisableBelowProgressBar();
    // Index of the shown level within InitLevelItems: level 2 gives 1, so nodes from 2 on are
    // locked and nodes 1 and 0 are completed.
    const int k = shownLevel - 1;
    for (int i = k + 1; i < static_cast<int>(InitLevelItems.size()); ++i) {
        if (LevelItem* item = InitLevelItems[static_cast<size_t>(i)].Get())
            item->SetLevelState(LevelSelectionState::Locked);
    }
    for (int i = k; i >= 0; --i) {
        if (LevelItem* item = InitLevelItems[static_cast<size_t>(i)].Get())
            item->SetLevelState(LevelSelectionState::Completed);
    }
    // Has to follow the loop above, which starts at k and has just marked this same node as
    // completed.
    if (k >= 0 && k < static_cast<int>(InitLevelItems.size())) {
        if (LevelItem* item = InitLevelItems[static_cast<size_t>(k)].Get())
            item->SetLevelState(LevelSelectionState::Current);
    }
}

namespace {
// Only the count, the template and the parent are authored; the node lists and CurrentIndex are
// worked out at run time.
const engine::ComponentRegistration<LevelSelector> registration(
    "LevelSelector", [](LevelSelector& strip, const engine::FieldReader& f) {
        strip.levelCount = f.Int("levelCount", strip.levelCount);
        strip.levelItemTemplate = f.String("levelItemTemplate", strip.levelItemTemplate);
        f.Link("Content", strip.Content);
    });
}  // namespace
