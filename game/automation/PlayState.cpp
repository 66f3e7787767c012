// The play state of the scenario dump: the mode and level in play, its moves and ropes, the pins
// and the slots of the board.

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/FindObjects.h"
#include "engine/render/Material.h"
#include "engine/rope/RopeActor.h"
#include "game/art/RopePalette.h"
#include "game/core/KnotfallController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/pin/Slot.h"
#include "game/features/rope/PinModel.h"
#include "game/features/rope/RopeActors.h"
#include "game/features/rope/RopeCollision.h"
#include "game/features/rope/RopeSkin.h"
#include "game/features/rope/RopeTrigger.h"

namespace {

using json = nlohmann::json;

// A position to the centimetre, so dumps stay readable and stable.
json Rounded(const glm::vec3& p) {
    // Scaling by 100, rounding and scaling back keeps two decimals: 1.23456 becomes 123.456, then
    // 123, then 1.23. Halves round away from zero, so -0.125 becomes -0.13.
    const auto cm = [](float v) {
        return std::round(v * 100.0f) / 100.0f;
    };
    return json::array({cm(p.x), cm(p.y), cm(p.z)});
}

// Null when no controller is found, as when no level is in play, so callers check before reading.
// If several exist, the first one found is used.
KnotfallController* Controller() {
    auto all = engine::FindObjectsOfType<KnotfallController>();
    return all.empty() ? nullptr : all.front();
}

// Initialising this constant is what registers the section; the returned true only gives it a
// value to hold. The inner lambda captures nothing and looks everything up again on each dump, so
// no pointer outlives a scene.
const bool playState = [] {
    engine::StateDump::AddSection("play", [](json& state) {
        KnotfallController* controller = Controller();
        // CurrentMode belongs to the class, not to an instance, so the mode is written even
        // without a controller, while the five fields after it turn null. Null keeps "no
        // controller" apart from a real 0.
        state["mode"] = std::string(GameModeName(KnotfallController::CurrentMode));
        state["levelNo"] = controller ? json(controller->levelNo) : json();
        state["moves"] = controller ? json(controller->movesCounter) : json();
        state["movesUsed"] = controller ? json(controller->moveUsed) : json();
        state["target"] = controller ? json(controller->targetAmount) : json();
        state["untangled"] = controller ? json(controller->currentAmount) : json();
        json ropes = json::array();
        for (engine::RopeActor* rope : PlaySceneRopeActors(true)) {
            const RopeSkin* skin = rope->GetComponent<RopeSkin>();
            const RopeTrigger* trigger = rope->GetComponent<RopeTrigger>();
            const RopeCollision* collision = rope->GetComponent<RopeCollision>();
            // Any one of three signs is enough: the rope is inactive, its trigger says so, or its
            // collision is free. A rope lacking either component is judged by the remaining signs.
            const bool cleared = !rope->gameObject().activeInHierarchy() ||
                                 (trigger && trigger->IsCleared()) ||
                                 (collision && collision->collisionFree);
            ropes.push_back(
                {{"name", rope->gameObject().name()},
                 {"color",
                  skin ? json(art::RopeColorAt(static_cast<int>(skin->ropeColor)).name) : json()},
                 {"state", cleared ? "cleared" : "tangled"},
                 {"material", skin && skin->ropeMat ? json(skin->ropeMat->name) : json()}});
        }
        state["ropes"] = ropes;
        json pins = json::array();
        for (PinMovementController* pin : engine::FindObjectsOfType<PinMovementController>()) {
            // Inactive pins are left out altogether, whereas an inactive rope stays in its list as
            // "cleared".
            if (!pin->gameObject().activeInHierarchy())
                continue;
            Slot* slot = pin->currentSlot.Get();
            const engine::GameObject* model = CurrentPinModel(*pin);
            // Slot and model are null when the pin has none. Any pin type other than Locked reads
            // as "Movable".
            pins.push_back(
                {{"name", pin->gameObject().name()},
                 {"type",
                  pin->pinType == PinMovementController::PinType::Locked ? "Locked" : "Movable"},
                 {"slot", slot ? json(slot->gameObject().name()) : json()},
                 {"model", model ? json(model->name()) : json()},
                 {"position", Rounded(pin->transform().Position())}});
        }
        state["pins"] = pins;
        json slots = json::array();
        for (Slot* slot : engine::FindObjectsOfType<Slot>()) {
            if (!slot->gameObject().activeInHierarchy())
                continue;
            slots.push_back(
                {{"name", slot->gameObject().name()}, {"available", slot->IsAvailable()}});
        }
        state["slots"] = slots;
    });
    return true;
}();

}  // namespace
