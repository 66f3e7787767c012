// The renderer's scenario command: "screenshot FILE" saves the screen after the next frame. It
// needs the window (a headless run draws no pixels, and says so).

#include "engine/automation/ScenarioCommands.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const ScenarioCommandRegistration screenshot(
    {"screenshot", "screenshot FILE",
     [](ScenarioContext& context,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 1)
             return "expected the PNG file to save the screen to";
         std::optional<std::string> failure;
         bool taken = false;
         Engine::Current().System<RenderSystem>().RequestScreenshot(
             args[0], [&](bool ok, const std::string& message) {
                 taken = true;
                 if (!ok)
                     failure = message;
             });
         context.RunFrames(1);
         if (!taken)
             return "no frame was drawn";
         return failure;
     }});

}  // namespace
}  // namespace engine
