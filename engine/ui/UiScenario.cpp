// The scenario language's UI parts: the tap and swipe commands, the screen size and the visible
// buttons in the state.

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/automation/NearestNames.h"
#include "engine/automation/ScenarioCommands.h"
#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

using json = nlohmann::json;

std::string Point(glm::vec2 p) {
    std::ostringstream out;
    out << "(" << static_cast<int>(p.x) << ", " << static_cast<int>(p.y) << ")";
    return out.str();
}

// The buttons a path ending in another name could have meant: with the path's ancestors kept
// when they name something ("LevelComplete/btnConinue"), else the bare button names.
std::vector<std::string> ButtonNamesLike(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string ancestors(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
    std::vector<std::string> inside, anywhere;
    Engine::Current().scenes().ForEachRoot([&](GameObject& root) {
        root.VisitTree(true, [&](GameObject& go) {
            if (!go.GetComponent<Button>())
                return true;
            anywhere.push_back(go.name());
            if (!ancestors.empty() && PathMatches(go, ancestors + go.name()))
                inside.push_back(ancestors + go.name());
            return true;
        });
    });
    return inside.empty() ? anywhere : inside;
}

// Taps the one button at `path` that the player could tap, or says why there is none.
std::optional<std::string> Tap(ScenarioContext& context, const std::string& path) {
    UiSystem* system = UiSystem::Find();
    const std::vector<Button*> found = FindButtons(path);
    if (!system)
        return "no button at " + path + ": no canvas is up";
    if (found.empty()) {
        const std::vector<std::string> names = ButtonNamesLike(path);
        const size_t slash = path.rfind('/');
        const bool bare = names.empty() || names.front().find('/') == std::string::npos;
        const std::string wanted =
            bare && slash != std::string::npos ? path.substr(slash + 1) : path;
        return "no button at " + path + NearestNamesHint(wanted, names);
    }
    std::vector<Button*> shown;
    for (Button* b : found) {
        if (IsShown(b->rectTransform()))
            shown.push_back(b);
    }
    if (shown.empty())
        return "the button " + ObjectPath(found.front()->gameObject()) + " is hidden";
    if (shown.size() > 1) {
        std::string names;
        for (Button* b : shown) names += (names.empty() ? "" : ", ") + ObjectPath(b->gameObject());
        return path + " is ambiguous: " + names;
    }
    Button& button = *shown.front();
    const std::string where = ObjectPath(button.gameObject());
    if (!button.IsInteractable())
        return "the button " + where + " is not interactable";
    const glm::vec2 point = *PressPoint(button.rectTransform());
    UiInput& input = system->input();
    GameObject* hit = nullptr;
    if (input.PressTargetAt(point, hit) != &button) {
        return "the button " + where + " is covered at " + Point(point) + " by " +
               (hit ? ObjectPath(*hit) : std::string("nothing that takes a press"));
    }
    // Like a finger: down for one frame, then up, then one frame for the game to answer. The
    // press may change or destroy the button, hence the handle.
    const int clicksBefore = button.clickCount();
    const Handle<Button> pressed(&button);
    input.Down(kScriptPointer, point);
    context.RunFrames(1);
    input.Up(kScriptPointer, point);
    const bool clicked = pressed && pressed->clickCount() != clicksBefore;
    context.RunFrames(1);
    if (!clicked)
        return "the button " + where + " did not take the click (it changed while pressed)";
    return std::nullopt;
}

const ScenarioCommandRegistration tap(
    {"tap", "tap PATH",
     [](ScenarioContext& context,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 1)
             return "expected the path of a button, e.g. LevelComplete/btnConinue";
         return Tap(context, args[0]);
     }});

// A finger swipe as the mouse makes one: down at (x1, y1), moved at a steady speed to (x2, y2)
// over `seconds`, up there, then one frame for the game to answer. Screen pixels from the top-left
// corner, y down (the state's `screen` gives the size). It goes through the raw input, so the UI
// and anything reading the pointer see it as they see a player's mouse.
std::optional<std::string> Swipe(ScenarioContext& context, glm::vec2 from, glm::vec2 to,
                                 double seconds) {
    RawInput* input = Engine::Current().FindSystem<RawInput>();
    if (!input)
        return "no pointer input in this run";
    constexpr double kFrame = 1.0 / 60.0;
    const int steps = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
    input->SetPointerPresent(true);
    input->SetPointerPosition(from);
    input->PressButton(PointerButton::Left);
    context.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        input->SetPointerPosition(from + (to - from) * (static_cast<float>(i) / steps));
        context.RunFrames(1);
    }
    input->ReleaseButton(PointerButton::Left);
    context.RunFrames(1);
    return std::nullopt;
}

const ScenarioCommandRegistration swipe(
    {"swipe", "swipe X1 Y1 X2 Y2 [SECONDS]",
     [](ScenarioContext& context,
        const std::vector<std::string>& args) -> std::optional<std::string> {
         if (args.size() != 4 && args.size() != 5)
             return "expected two screen points and a length in seconds: swipe X1 Y1 X2 Y2 [SECONDS]";
         float values[5] = {0, 0, 0, 0, 0.2f};
         for (size_t i = 0; i < args.size(); ++i) {
             char* end = nullptr;
             values[i] = std::strtof(args[i].c_str(), &end);
             if (args[i].empty() || *end != '\0' || !std::isfinite(values[i]))
                 return "'" + args[i] + "' is not a number";
         }
         if (values[4] < 0.0f || values[4] > 60.0f)
             return "the swipe's length must be between 0 and 60 seconds";
         return Swipe(context, {values[0], values[1]}, {values[2], values[3]}, values[4]);
     }});

const bool screenState = [] {
    StateDump::AddSection("screen", [](json& state) {
        const glm::vec2 size = UiSystem::screenSize();
        state["screen"] = {{"width", size.x}, {"height", size.y}};
    });
    return true;
}();

const bool buttonsState = [] {
    StateDump::AddSection("ui", [](json& state) {
        json buttons = json::array();
        if (UiSystem* system = UiSystem::Find()) {
            for (Canvas* canvas : system->canvases()) {
                canvas->gameObject().VisitTree(false, [&](GameObject& go) {
                    for (Button* button : go.GetComponents<Button>()) {
                        if (!IsShown(button->rectTransform()))
                            continue;
                        json entry{{"path", ObjectPath(go)},
                                   {"interactable", button->IsInteractable()}};
                        if (Label* label = go.GetComponentInChildren<Label>())
                            entry["text"] = label->ShownText(label->rectTransform().rect());
                        buttons.push_back(std::move(entry));
                    }
                    return true;
                });
            }
        }
        state["buttons"] = std::move(buttons);
    });
    return true;
}();

}  // namespace
}  // namespace engine::ui
