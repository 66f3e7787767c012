#pragma once
// What a player sees of a simulated advertisement: a full-screen card over everything, which
// also takes every touch, so nothing underneath can be pressed while the "ad" runs.

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds the overlay under `parent` (a root or an unscaled object) naming the placement.
engine::GameObject& ShowTestAdOverlay(std::string_view placement, engine::Transform* parent);
