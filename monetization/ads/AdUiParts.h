#pragma once
// The pieces the SDK stand-ins build their own screens from (test ads, strips, the debugging
// tools): these screens belong to the vendors' SDKs, not to the game's views, so they are made in
// code rather than from the game's templates.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace ad_ui {

inline constexpr glm::vec4 kInk{0.16f, 0.2f, 0.42f, 1.0f};
inline constexpr glm::vec4 kMutedInk{0.45f, 0.5f, 0.62f, 1.0f};

engine::ui::RectTransform& Element(std::string name, engine::Transform& parent);

// A one-line label that shrinks to stay inside its rectangle rather than run over an edge.
engine::ui::Label& Text(std::string name, engine::Transform& parent, std::string text,
                        glm::vec2 size, float fontSize, glm::vec2 position, glm::vec4 color);

// An object with a canvas of its own at `sortingOrder`.
engine::GameObject& Root(const char* name, engine::Transform* parent, int sortingOrder);

// A round close button ("×") in the top right corner of `parent`.
engine::ui::Button& CloseButton(const char* name, engine::Transform& parent);

}  // namespace ad_ui
