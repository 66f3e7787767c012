// The scenario command that keeps a board's rope state as a snapshot file (the capture tool,
// tools/snapshots/capture.py, is built on it): `ropesnapshot FILE [BOARD]` writes the rope state
// of the board named BOARD (by default the level in play) to FILE.

#include <fstream>

#include "engine/automation/ScenarioCommands.h"
#include "engine/core/FindObjects.h"
#include "game/core/KnotfallController.h"
#include "game/features/rope/RopeStateSaver.h"

namespace {

using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

RopeStateSaver* BoardNamed(const Args& args) {
    if (args.size() == 2)
        return engine::FindActiveNamed<RopeStateSaver>(args[1]);
    for (KnotfallController* controller : engine::FindObjectsOfType<KnotfallController>()) {
        if (engine::GameObject* level = controller->levelObj.Get())
            return level->GetComponent<RopeStateSaver>();
    }
    return nullptr;
}

const engine::ScenarioCommandRegistration ropesnapshot(
    {"ropesnapshot", "ropesnapshot FILE [BOARD]",
     [](engine::ScenarioContext& context, const Args& args) -> Result {
         if (args.empty() || args.size() > 2)
             return "expected a file and maybe the name of a board";
         RopeStateSaver* saver = BoardNamed(args);
         if (!saver)
             return args.size() == 2 ? "no board named '" + args[1] + "' with a rope state saver"
                                     : std::string("no level in play with a rope state saver");
         const RopeSaveLoad snapshot = saver->Capture();
         std::ofstream out(args[0], std::ios::trunc);
         if (!(out << snapshot.ToJsonText()) || !out.flush())
             return "cannot write " + args[0];
         context.Print("ropesnapshot " + args[0] + ": " +
                       std::to_string(snapshot.ropeStateData.size()) + " ropes");
         return std::nullopt;
     }});

}  // namespace
