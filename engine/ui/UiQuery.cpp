/*
 * Answers two kinds of question: which objects a path names, and whether and where an element can
 * be pressed. Path matching walks up the parents from the object, consuming the path from its end.
 * IsShown and PressPoint both rest on VisibleBounds, so they agree on what is visible, and both
 * depend on the last layout pass having reached the element.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

std::string ObjectPath(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        names.push_back(&t->gameObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += **it;
    }
    return path;
}

// Matching "A/C" against an object at A/B/C: C is consumed first, B does not match and is skipped,
// then A matches and empties the path, which ends the loop with true. Running out of parents
// before that gives false.
bool PathMatches(const GameObject& object, std::string_view path) {
    // Returns the name after the last slash and cuts it, with the slash, from `rest`. Without a
    // slash `rest` becomes empty.
    const auto lastName = [](std::string_view& rest) {
        const size_t slash = rest.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? rest : rest.substr(slash + 1);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(0, slash);
        return last;
    };
    if (path.empty() || object.name() != lastName(path))
        return false;
    // The earlier names are ancestors in that order, with any objects between them.
    for (const Transform* t = object.transform().Parent(); !path.empty(); t = t->Parent()) {
        if (!t)
            return false;
        // Only looks at the wanted name; it is cut from the path once an ancestor matches, so
        // skipped objects use up nothing.
        const size_t slash = path.rfind('/');
        const std::string_view wanted =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject().name() == wanted)
            lastName(path);
    }
    return true;
}

std::vector<Button*> FindButtons(std::string_view path) {
    std::vector<Button*> found;
    if (!Engine::HasCurrent() || path.empty())
        return found;
    Engine::Current().scenes().ForEachRoot([&](GameObject& root) {
        root.VisitTree(true, [&](GameObject& go) {
            if (PathMatches(go, path)) {
                for (Button* button : go.GetComponents<Button>()) found.push_back(button);
            }
            return true;
        });
    });
    return found;
}

namespace {
std::optional<ScreenRect> VisibleBounds(RectTransform& element) {
    const UiSystem* system = UiSystem::Find();
    // An element whose pass number is not the current one was left out of the last pass, so its
    // stored corners and clip would be out of date.
    if (!system || !element.isActiveAndEnabled() || element.drawn().pass != system->layoutPass() ||
        element.drawn().alpha <= 0.0f) {
        return std::nullopt;
    }
    const auto corners = element.ScreenCorners();
    // The axis-aligned box around all four corners, so a rotated element's box is larger than the
    // element itself.
    ScreenRect bounds{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        bounds.min = glm::min(bounds.min, c);
        bounds.max = glm::max(bounds.max, c);
    }
    bounds = bounds.Intersect({glm::vec2(0.0f), UiSystem::screenSize()});
    if (element.drawn().clip)
        bounds = bounds.Intersect(*element.drawn().clip);
    if (bounds.Empty())
        return std::nullopt;
    return bounds;
}
}  // namespace

bool IsShown(RectTransform& element) {
    return VisibleBounds(element).has_value();
}

std::optional<glm::vec2> PressPoint(RectTransform& element) {
    const auto bounds = VisibleBounds(element);
    if (!bounds)
        return std::nullopt;
    // The rectangle's own centre when it is visible (rotated elements), else the visible part's.
    const glm::vec2 centre = element.LocalToScreenPoint(element.rect().center());
    // On a screen 1000 wide, an element from x 900 to 1300 has its centre at 1100, off screen, so
    // the middle of the visible part, 950, is used.
    return bounds->Contains(centre) ? centre : (bounds->min + bounds->max) * 0.5f;
}

}  // namespace engine::ui
