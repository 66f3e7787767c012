// The tutorial of the scenario dump ("tutorial"): whether its hand shows, where it is, and how
// long one loop of its lesson lasts; null outside the tutorial level.

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "game/features/tutorial/TutorialController.h"

namespace {

using json = nlohmann::json;

const bool tutorialState = [] {
    engine::StateDump::AddSection("tutorial", [](json& state) {
        json tutorial;
        for (TutorialController* controller : engine::FindObjectsOfType<TutorialController>()) {
            const engine::GameObject* hand = controller->hand.Get();
            if (!hand)
                continue;
            const glm::vec3 p = hand->transform().Position();
            const auto cm = [](float v) { return std::round(v * 100.0f) / 100.0f; };
            tutorial = {{"shown", hand->activeInHierarchy()},
                        {"hand", {cm(p.x), cm(p.y), cm(p.z)}},
                        {"loopSeconds", controller->tutTween.IsActive()
                                            ? json(controller->tutTween.Duration())
                                            : json()}};
        }
        state["tutorial"] = tutorial;
    });
    return true;
}();

}  // namespace
