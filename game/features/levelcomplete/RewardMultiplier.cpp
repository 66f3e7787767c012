/*
 * Converts the needle's angle into a cell and passes that cell's multiplier to the view. Update
 * works by polling: it compares the cell under the needle with the highlighted one and does
 * nothing more while they match. The view drives the rotation itself, so when it stops the needle
 * the last reported multiplier stands.
 */
#include "game/features/levelcomplete/RewardMultiplier.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/features/levelcomplete/LevelCompleteView.h"

namespace {

constexpr float kHighlightScale = 1.3f;
constexpr float kHighlightSeconds = 0.1f;

}  // namespace

int RewardMultiplier::MultiplierOfCell(int cell) {
    static constexpr int kTable[] = {2, 3, 5, 3, 2};
    return cell >= 0 && cell < 5 ? kTable[cell] : 5;
}

void RewardMultiplier::Awake() {
    levelCompleteView = gameObject().GetComponentInParent<LevelCompleteView>();
}

void RewardMultiplier::Update() {
    engine::ui::RectTransform* needle = vectorRect.Get();
    // A width of zero would make the division below meaningless, so such a needle reports nothing.
    if (!needle || cellThreshold <= 0.0f)
        return;
    rot = needle->transform().LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        // fmod keeps the sign: -370 becomes -10, and the added turn makes it 350.
        rot[axis] = std::fmod(rot[axis], 360.0f);
        if (rot[axis] < 0.0f)
            rot[axis] += 360.0f;
    }
    // With cells 8 degrees wide, 20 degrees gives floor(2.5) = 2, the middle cell, which pays 5.
    currentCell = static_cast<int>(std::floor(rot.z / cellThreshold));
    if (currentCell == currentX)
        return;
    const int count = static_cast<int>(multiples.size());
    if (currentX >= 0 && currentX < count) {
        if (engine::ui::RectTransform* cell = multiples[static_cast<size_t>(currentX)].Get())
            engine::Tweens::Scale(cell->transform(), 1.0f, kHighlightSeconds);
    }
    if (count > 0) {
        // Clamping keeps the highlight index inside the list, while the multiplier below is taken
        // from the unclamped cell.
        currentX = std::clamp(currentCell, 0, count - 1);
        if (engine::ui::RectTransform* cell = multiples[static_cast<size_t>(currentX)].Get())
            engine::Tweens::Scale(cell->transform(), kHighlightScale, kHighlightSeconds);
    }
    multiX = MultiplierOfCell(currentCell);
    if (LevelCompleteView* view = levelCompleteView.Get())
        view->SetRewardMultiX(multiX);
}

namespace {
const engine::ComponentRegistration<RewardMultiplier> registration(
    "RewardMultiplier", [](RewardMultiplier& needle, const engine::FieldReader& fields) {
        fields.LinkList("multiples", needle.multiples);
        needle.cellThreshold = fields.Float("cellThreshold", needle.cellThreshold);
        fields.Link("vectorRect", needle.vectorRect);
    });
}  // namespace
