#pragma once
// Positions a scrolling list of levels on the current one: snaps the scroll view's vertical
// position to currentLevel's place among the container's children, or moves the content so that
// a given child sits at the view's origin. The designers' keys Z, X and C snap to the current
// level. It makes no list items itself: GenerateLevels only starts an empty list.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
class VerticalLayoutGroup;
}

class LevelSelection final : public engine::Component {
public:
    engine::Handle<engine::GameObject> levelTemplate;
    engine::Handle<engine::ui::RectTransform> container;
    int levelAmount = 50;
    int currentLevel = 2;
    std::vector<engine::Handle<engine::GameObject>> levelItems;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> levelItem;
    float scrollOffset = 0.0f;
    engine::Handle<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;  // on container

    void Start() override;
    void Update() override;

    // Scrolls so that currentLevel's place among the container's children comes into view.
    void SnapToTarget(engine::ui::RectTransform* target);
    // Moves the content so that the child at currentLevel sits at the view's origin; an index
    // outside the children is logged and changes nothing.
    void SetContentViewToIndex();
    void GenerateLevels();
    void ClearLevels();

private:
    void SnapToCurrent(engine::ui::RectTransform& target);
};
