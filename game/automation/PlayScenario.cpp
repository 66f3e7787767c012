// The scenario commands and state keys of play: choosing a level, dragging pins, keys and stored
// values; and the play state of the dump.

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/RawInput.h"
#include "engine/input/SimulatedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/art/RopePalette.h"
#include "engine/rope/RopeActor.h"
#include "game/core/GameScenes.h"
#include "game/core/KnotfallController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/pin/Slot.h"
#include "game/features/rope/RopeCollision.h"
#include "game/features/rope/RopeSkin.h"
#include "game/features/rope/RopeTrigger.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsManager.h"

namespace {

using engine::ScenarioContext;
using json = nlohmann::json;
using Args = std::vector<std::string>;
using Result = std::optional<std::string>;
using VeskKit::Configurations::Constants;
using VeskKit::Database::DatabaseManager;

// The first active object of the loaded scenes named `name` that carries a T (slot sets that are
// not in use hold slots of the same names).
template <class T>
T* FindNamed(const std::string& name) {
    // Stays null until a match is found. An object with the right name but no T leaves it null, so
    // the search goes on past it.
    T* found = nullptr;
    engine::Engine::Current().scenes().ForEachRoot([&](engine::GameObject& root) {
        root.VisitTree(false, [&](engine::GameObject& go) {
            // The test of found matters across roots: the visit starts again for each root, and
            // without it a later match would replace the first.
            if (!found && go.name() == name)
                found = go.GetComponent<T>();
            return found == nullptr;
        });
    });
    return found;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    engine::Engine::Current().scenes().ForEachRoot([&](engine::GameObject& root) {
        // Passes true where FindNamed passes false: inactive objects are wanted here, since the
        // dump reports inactive ropes as cleared. Callers that want active objects only must
        // filter for themselves.
        for (T* c : root.GetComponentsInChildren<T>(true)) all.push_back(c);
    });
    return all;
}

// A position to the centimetre, so dumps stay readable and stable.
json Rounded(const glm::vec3& p) {
    // Scales to hundredths, rounds and scales back: 1.236 becomes 123.6, then 124, then 1.24.
    const auto cm = [](float v) {
        return std::round(v * 100.0f) / 100.0f;
    };
    return json::array({cm(p.x), cm(p.y), cm(p.z)});
}

KnotfallController* Controller() {
    // Null when no loaded scene holds a controller, so callers must check.
    auto all = FindAll<KnotfallController>();
    return all.empty() ? nullptr : all.front();
}

// Scripted fingers join the touch input the first time a script drags.
engine::SimulatedFingers& ScriptFingers() {
    // Static, so successive drags share the same fingers and the returned reference stays valid
    // after the call.
    static engine::SimulatedFingers fingers;
    engine::TouchInput::Instance().AddSource(fingers);
    return fingers;
}

const engine::ScenarioCommandRegistration level(
    {"level", "level MODE INDEX", [](ScenarioContext&, const Args& args) -> Result {
         // The count is checked before the arguments are read; a wrong count leaves both values
         // empty and ends in the first message below.
         const auto mode = args.size() == 2 ? GameModeFromName(args[0]) : std::nullopt;
         const auto index = args.size() == 2 ? engine::ParseArgument<int>(args[1]) : std::nullopt;
         if (!mode)
             return "expected a mode (Normal, Boss or Challenge) and a level index";
         // Indices count from 0. Only the lower bound is checked here.
         if (!index || *index < 0)
             return "expected a level index, 0 or more";
         // Returns without running a frame, unlike drag and key, so the script has to let time
         // pass itself before it looks at the result.
         PlayLevel(*mode, *index, engine::Engine::Current().scenes());
         return std::nullopt;
     }});

// Extra frames with the finger held on the slot; without them the lift could come while the pin
// still trails behind.
constexpr int kSettleFrames = 5;

const engine::ScenarioCommandRegistration drag(
    {"drag", "drag PIN SLOT [SECONDS]", [](ScenarioContext& context, const Args& args) -> Result {
         if (args.size() < 2 || args.size() > 3)
             return "expected a pin, a slot and maybe seconds";
         // Without a third argument the drag takes half a second. Zero is allowed and gives the
         // shortest drag.
         const auto seconds =
             args.size() == 3 ? engine::ParseArgument<double>(args[2]) : std::optional(0.5);
         if (!seconds || *seconds < 0)
             return "expected the drag's length in seconds";
         // The pin, the slot and the camera are all looked up before a finger goes down, so a
         // failed command leaves no touch behind.
         PinMovementController* pin = FindNamed<PinMovementController>(args[0]);
         if (!pin)
             return "no pin named '" + args[0] + "'";
         Slot* slot = FindNamed<Slot>(args[1]);
         if (!slot)
             return "no slot named '" + args[1] + "'";
         engine::Camera* camera = engine::Camera::main();
         if (!camera)
             return "no camera to drag with";
         // Both ends are read once, in screen coordinates, before the finger moves; a slot or
         // camera that moves during the drag isn't followed.
         const glm::vec3 from = camera->WorldToScreenPoint(pin->transform().Position());
         const glm::vec3 to = camera->WorldToScreenPoint(slot->transform().Position());
         engine::SimulatedFingers& fingers = ScriptFingers();
         // At a steady speed, one step a frame; then held still for a moment, as a player's
         // finger settles before it lifts, so the pin catches up with it.
         const int steps = std::max(1, static_cast<int>(std::lround(*seconds * 60.0)));
         // Half a second gives 30 steps, so i runs from 0 to 35: the finger starts on the pin,
         // reaches the slot at i = 30 and stays for 5 more frames. With zero seconds steps is
         // still 1, which avoids a division by zero and gives one frame on the pin before the
         // finger is on the slot.
         for (int i = 0; i <= steps + kSettleFrames; ++i) {
             // Capped at 1, or the settling frames would carry the finger past the slot.
             const float t = std::min(1.0f, static_cast<float>(i) / static_cast<float>(steps));
             // The same finger number each time, so the game sees one touch moving rather than new
             // ones.
             fingers.Press(0, glm::mix(glm::vec2(from), glm::vec2(to), t));
             context.RunFrames(1);
         }
         fingers.Release(0);
         // Lets the game handle the lift before the next command runs.
         context.RunFrames(1);
         return std::nullopt;
     }});

const engine::ScenarioCommandRegistration key(
    {"key", "key NAME", [](ScenarioContext& context, const Args& args) -> Result {
         if (args.size() != 1)
             return "expected a key name (Tab, Escape, ...)";
         auto& raw = engine::Engine::Current().System<engine::RawInput>();
         raw.PressKey(args[0]);
         // A frame between press and release lets the game see the key down; the one after the
         // release does the same for the key going up.
         context.RunFrames(1);
         raw.ReleaseKey(args[0]);
         context.RunFrames(1);
         return std::nullopt;
     }});

// The constant exists for its initialiser, which registers the section at start-up. The inner
// function runs for each dump and reads the state of that moment.
const bool playState = [] {
    engine::StateDump::AddSection("play", [](json& state) {
        // May be null, as outside a level. The keys below are then written as null instead of left
        // out, so a script can count on finding them. The mode is static and needs no controller.
        KnotfallController* controller = Controller();
        state["mode"] = std::string(GameModeName(KnotfallController::CurrentMode));
        state["levelNo"] = controller ? json(controller->levelNo) : json();
        state["moves"] = controller ? json(controller->movesCounter) : json();
        state["movesUsed"] = controller ? json(controller->moveUsed) : json();
        state["target"] = controller ? json(controller->targetAmount) : json();
        state["untangled"] = controller ? json(controller->currentAmount) : json();
        json ropes = json::array();
        // Includes inactive ropes, so a rope that has been switched off stays in the list.
        for (engine::RopeActor* rope : FindAll<engine::RopeActor>()) {
            const RopeSkin* skin = rope->GetComponent<RopeSkin>();
            const RopeTrigger* trigger = rope->GetComponent<RopeTrigger>();
            const RopeCollision* collision = rope->GetComponent<RopeCollision>();
            // One sign is enough: the object is inactive, its trigger says cleared, or its
            // collision is free. Either component may be missing; an active rope with neither
            // counts as tangled.
            const bool cleared = !rope->gameObject().activeInHierarchy() ||
                                 (trigger && trigger->IsCleared()) ||
                                 (collision && collision->collisionFree);
            ropes.push_back(
                {{"name", rope->gameObject().name()},
                 {"color",
                  skin ? json(engine::art::RopeColorAt(static_cast<int>(skin->ropeColor)).name)
                       : json()},
                 {"state", cleared ? "cleared" : "tangled"}});
        }
        state["ropes"] = ropes;
        json pins = json::array();
        for (PinMovementController* pin : FindAll<PinMovementController>()) {
            // Unlike ropes, inactive pins are left out.
            if (!pin->gameObject().activeInHierarchy())
                continue;
            // Null while the pin has no slot, and written as null.
            Slot* slot = pin->currentSlot.Get();
            pins.push_back(
                {{"name", pin->gameObject().name()},
                 {"type",
                  pin->pinType == PinMovementController::PinType::Locked ? "Locked" : "Movable"},
                 {"slot", slot ? json(slot->gameObject().name()) : json()},
                 {"position", Rounded(pin->transform().Position())}});
        }
        state["pins"] = pins;
        json slots = json::array();
        for (Slot* slot : FindAll<Slot>()) {
            // Leaves out the slot sets not in use, whose names would appear twice; the names
            // listed are thus ones that drag can find.
            if (!slot->gameObject().activeInHierarchy())
                continue;
            slots.push_back(
                {{"name", slot->gameObject().name()}, {"available", slot->IsAvailable()}});
        }
        state["slots"] = slots;
        using VeskKit::Currency::Currency;
        using VeskKit::Currency::CurrencyManager;
        // From here on nothing depends on the controller, so these values are dumped outside
        // levels too.
        state["coins"] = CurrencyManager::GetCurrency(Currency::Coins);
        state["lives"] = CurrencyManager::GetCurrency(Currency::Lives);
        state["analytics"] = AnalyticsManager::Journal();
        state["interstitials"] = AdsManager::Instance().Requests();
    });
    return true;
}();

}  // namespace
