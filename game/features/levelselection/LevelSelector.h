#pragma once
// The level progress strip: a column of levelCount nodes, the current normal level in the middle
// with the completed levels on one side and the locked ones on the other. It is made when
// created and numbered each time it is enabled (the HUD's show), from the level number the
// player sees (the repeat counter once it runs). A display only: the nodes carry no actions.
//
// For the first two levels the strip starts at its fourth node (InitLevelItems), numbered from
// 1, the nodes before it hidden.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LevelItem;

class LevelSelector final : public engine::Component {
public:
    std::vector<engine::Handle<LevelItem>> levelItems;
    std::vector<engine::Handle<LevelItem>> InitLevelItems;  // the nodes from the fourth on
    int levelCount = 10;
    std::string levelItemTemplate = "ui/LevelItem";
    engine::Handle<engine::GameObject> Content;  // the nodes' parent
    int CurrentIndex = 0;

    void Awake() override;
    void OnEnable() override;

    // Numbers the nodes around level L (1-based) and sets their states.
    void Refresh(int shownLevel);

private:
    void CreateItems();
};
