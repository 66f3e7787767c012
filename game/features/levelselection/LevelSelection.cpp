/*
 * Brings the current level of a scrolling list into view, in three separate ways: by setting the
 * scroll view's normalized position, by shifting the container through the scroll view's space, or
 * by moving the content to a child's negated local position. The second is tied to keys polled in
 * Update. Handles are looked up at the moment of use, and an unset one ends the call before
 * anything moves. The ways count differently: the keys take currentLevel from 1, the other two
 * take it from 0.
 */
#include "game/features/levelselection/LevelSelection.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/RawInput.h"
#include "engine/ui/LinearLayoutGroup.h"

void LevelSelection::Start() {
    if (engine::ui::RectTransform* rect = container.Get())
        verticalLayoutGroup = rect->gameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
}

void LevelSelection::Update() {
    const engine::RawInput& keys = engine::Engine::Current().System<engine::RawInput>();
    if (!keys.GetKeyDown("Z") && !keys.GetKeyDown("X") && !keys.GetKeyDown("C"))
        return;
    // Level 2 is item 1 here. Level 0, a level past the end or an empty list leaves the scroll
    // where it is.
    const int index = currentLevel - 1;
    if (index < 0 || index >= static_cast<int>(levelItems.size()))
        return;
    if (engine::GameObject* item = levelItems[static_cast<size_t>(index)].Get()) {
        if (auto* rect = item->GetComponent<engine::ui::RectTransform>())
            SnapToCurrent(*rect);
    }
}

// The position follows from currentLevel and the number of children alone; the argument has no
// influence on it.
void LevelSelection::SnapToTarget(engine::ui::RectTransform* /*target*/) {
    engine::ui::RectTransform* rect = container.Get();
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    if (!rect || !scroll)
        return;
    const size_t children = rect->transform().ChildCount();
    // With 11 children, level 5 gives 5 / 10 = 0.5. One child would divide by zero and none would
    // wrap the unsigned count, so both take 0.
    const float t =
        children > 1
            ? std::clamp(static_cast<float>(currentLevel) / static_cast<float>(children - 1), 0.0f,
                         1.0f)
            : 0.0f;
    // Counted downwards, so a higher level gives a lower position: t 0.5 with an offset of 0.1
    // gives 0.6. The offset is added after the clamp, so the sum can leave the range 0 to 1.
    scroll->SetVerticalNormalizedPosition(1.0f - t + scrollOffset);
}

void LevelSelection::SnapToCurrent(engine::ui::RectTransform& target) {
    engine::ui::RectTransform* rect = container.Get();
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    if (!rect || !scroll)
        return;
    // The target's place in the scroll view's space goes where the container's own place is.
    const engine::Transform& view = scroll->transform();
    // Both points go through the same view transform, so their difference is a distance in the
    // view's space wherever the view itself stands.
    const glm::vec3 targetInView = view.InverseTransformPoint(target.transform().Position());
    const glm::vec3 containerInView = view.InverseTransformPoint(rect->transform().Position());
    // A container at y 100 and a target at y -50 give a shift of 150 upwards. Depth is dropped.
    const glm::vec2 shift(containerInView - targetInView);
    rect->SetAnchoredPosition(rect->anchoredPosition() + shift);
}

void LevelSelection::SetContentViewToIndex() {
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    engine::ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content)
        return;
    engine::Transform& parent = content->transform();
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge index.
    if (currentLevel < 0 || currentLevel >= static_cast<int>(parent.ChildCount())) {
        engine::Log::Error("Invalid child index!");
        return;
    }
    const glm::vec3 child = parent.GetChild(static_cast<size_t>(currentLevel)).LocalPosition();
    // A child at (0, -300) puts the content at (0, 300), which brings the child to the origin as
    // long as the content is neither scaled nor rotated.
    parent.SetLocalPosition(glm::vec3(-child.x, -child.y, 0.0f));
}

void LevelSelection::GenerateLevels() {
    ClearLevels();
    levelItems = {};
}

// Items already gone are skipped. The list is emptied afterwards so that no handle to a destroyed
// object stays behind.
void LevelSelection::ClearLevels() {
    for (const auto& item : levelItems) {
        if (engine::GameObject* go = item.Get())
            engine::Destroy(go);
    }
    levelItems.clear();
}

namespace {
// verticalLayoutGroup is not read here: Start takes it from the linked container.
const engine::ComponentRegistration<LevelSelection> registration(
    "LevelSelection", [](LevelSelection& s, const engine::FieldReader& f) {
        f.Link("levelTemplate", s.levelTemplate);
        f.Link("container", s.container);
        s.levelAmount = f.Int("levelAmount", s.levelAmount);
        s.currentLevel = f.Int("currentLevel", s.currentLevel);
        f.LinkList("levelItems", s.levelItems);
        f.Link("scrollRect", s.scrollRect);
        s.scrollOffset = f.Float("scrollOffset", s.scrollOffset);
    });
}  // namespace
