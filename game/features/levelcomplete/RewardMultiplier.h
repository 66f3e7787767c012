#pragma once
// The needle of the level complete screen's multiplier: every frame it reads the needle's angle,
// and when the needle has entered another cell it highlights that cell and tells the view the
// multiplier. Cells are cellThreshold degrees wide from angle 0; by cell the multipliers are
// 2, 3, 5, 3, 2 (any other cell pays 5), so the middle of the swing pays most.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

class LevelCompleteView;

class RewardMultiplier final : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::RectTransform>> multiples;  // the cells
    float cellThreshold = 8.0f;
    engine::Handle<engine::ui::RectTransform> vectorRect;  // the needle
    glm::vec3 rot{0.0f};
    int currentCell = 0;
    int currentX = -1;  // highlighted index into multiples; -1 none yet
    int multiX = 0;
    engine::Handle<LevelCompleteView> levelCompleteView;

    static int MultiplierOfCell(int cell);

    void Awake() override;
    void Update() override;
};
