#pragma once
// Finding UI elements the way scripts and QA name them, and telling whether the player can see
// and use them.
//
// A path is object names joined by '/', ending at the element's own name; each earlier name is an
// ancestor, in that order, with any objects between them left out. So a view's name and the
// button's name are enough: "LevelComplete/btnConinue" finds
// ".../ViewContainer/LevelComplete/Plain/btnConinue", and a longer path tells apart buttons of
// the same name.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Button;
class RectTransform;

// The object's names from its scene root down, joined by '/'.
std::string ObjectPath(const GameObject& object);
bool PathMatches(const GameObject& object, std::string_view path);

// Every button in the loaded scenes (inactive ones included) whose object matches `path`.
std::vector<Button*> FindButtons(std::string_view path);

// Drawn by the last pass, not faded out, and at least partly on screen and inside its masks.
bool IsShown(RectTransform& element);
// Where a finger should press to reach the element: the centre of its visible part.
std::optional<glm::vec2> PressPoint(RectTransform& element);

}  // namespace engine::ui
