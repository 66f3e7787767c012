// The scenario commands of play: opening a level, dragging a pin into a slot (or carrying it
// there and lifting the finger later), pressing a key.

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/automation/NearestNames.h"
#include "engine/automation/ScenarioArguments.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/input/RawInput.h"
#include "engine/input/SimulatedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "game/core/GameScenes.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/pin/Slot.h"

namespace {

using engine::ScenarioContext;
using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

// Scripted fingers join the touch input the first time a script drags.
engine::SimulatedFingers& ScriptFingers() {
    static engine::SimulatedFingers fingers;
    engine::TouchInput::Instance().AddSource(fingers);
    return fingers;
}

const engine::ScenarioCommandRegistration level(
    {"level", "level MODE INDEX", [](ScenarioContext&, const Args& args) -> Result {
         const auto mode = args.size() == 2 ? GameModeFromName(args[0]) : std::nullopt;
         const auto index = args.size() == 2 ? engine::ParseArgument<int>(args[1]) : std::nullopt;
         if (!mode)
             return "expected a mode (Normal, Boss or Challenge) and a level index";
         if (!index || *index < 0)
             return "expected a level index, 0 or more";
         PlayLevel(*mode, *index, engine::Engine::Current().scenes());
         return std::nullopt;
     }});

// " (nearest: ...)" among the active objects carrying a T.
template <class T>
std::string NearestActiveHint(const std::string& wanted) {
    std::vector<std::string> names;
    for (T* found : engine::FindObjectsOfType<T>()) {
        if (found->gameObject().activeInHierarchy())
            names.push_back(found->gameObject().name());
    }
    return engine::NearestNamesHint(wanted, names);
}

constexpr int kSettleFrames = 5;
constexpr int kCarryFinger = 0;

// A finger goes down on the pin and moves to over the slot at a steady speed, one step a frame,
// and stays down there.
Result Carry(ScenarioContext& context, const Args& args) {
    if (args.size() < 2 || args.size() > 3)
        return "expected a pin, a slot and maybe seconds";
    const auto seconds =
        args.size() == 3 ? engine::ParseArgument<double>(args[2]) : std::optional(0.5);
    if (!seconds || *seconds < 0)
        return "expected the drag's length in seconds";
    PinMovementController* pin = engine::FindActiveNamed<PinMovementController>(args[0]);
    if (!pin)
        return "no pin named '" + args[0] + "'" + NearestActiveHint<PinMovementController>(args[0]);
    Slot* slot = engine::FindActiveNamed<Slot>(args[1]);
    if (!slot)
        return "no slot named '" + args[1] + "'" + NearestActiveHint<Slot>(args[1]);
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return "no camera to drag with";
    const glm::vec3 from = camera->WorldToScreenPoint(pin->transform().Position());
    const glm::vec3 to = camera->WorldToScreenPoint(slot->transform().Position());
    engine::SimulatedFingers& fingers = ScriptFingers();
    const int steps = std::max(1, static_cast<int>(std::lround(*seconds * 60.0)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        fingers.Press(kCarryFinger, glm::mix(glm::vec2(from), glm::vec2(to), t));
        context.RunFrames(1);
    }
    return std::nullopt;
}

Result Lift(ScenarioContext& context) {
    engine::SimulatedFingers& fingers = ScriptFingers();
    if (!fingers.IsDown(kCarryFinger))
        return "no finger is carrying a pin";
    fingers.Release(kCarryFinger);
    context.RunFrames(1);
    return std::nullopt;
}

const engine::ScenarioCommandRegistration carry({"carry", "carry PIN SLOT [SECONDS]",
                                                 [](ScenarioContext& context, const Args& args) {
                                                     return Carry(context, args);
                                                 }});

const engine::ScenarioCommandRegistration lift(
    {"lift", "lift", [](ScenarioContext& context, const Args& args) -> Result {
         if (!args.empty())
             return "lift takes nothing";
         return Lift(context);
     }});

// A carry, then held still for a moment, as a player's finger settles before it lifts, so the
// pin catches up with it; then the lift.
const engine::ScenarioCommandRegistration drag(
    {"drag", "drag PIN SLOT [SECONDS]", [](ScenarioContext& context, const Args& args) -> Result {
         if (auto failure = Carry(context, args))
             return failure;
         context.RunFrames(kSettleFrames);
         return Lift(context);
     }});

const engine::ScenarioCommandRegistration key(
    {"key", "key NAME", [](ScenarioContext& context, const Args& args) -> Result {
         if (args.size() != 1)
             return "expected a key name (Tab, Escape, ...)";
         auto& raw = engine::Engine::Current().System<engine::RawInput>();
         raw.PressKey(args[0]);
         context.RunFrames(1);
         raw.ReleaseKey(args[0]);
         context.RunFrames(1);
         return std::nullopt;
     }});

}  // namespace
