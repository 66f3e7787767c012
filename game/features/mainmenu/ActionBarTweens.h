#pragma once
// The tween shortcuts the game menu's tab transition is made of, each linked to what it animates
// so that it dies with it.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace ActionBarTweens {

// Each returns an empty tween (a no-op in a sequence) when its target is not set.
engine::Tween PreferredSize(const engine::Handle<engine::ui::LayoutElement>& element,
                            glm::vec2 size, float seconds);
engine::Tween Fade(const engine::Handle<engine::ui::Graphic>& graphic, float alpha, float seconds);
engine::Tween Color(const engine::Handle<engine::ui::Graphic>& graphic, glm::vec4 color,
                    float seconds);
engine::Tween LocalY(const engine::Handle<engine::ui::RectTransform>& rect, float y, float seconds);

}  // namespace ActionBarTweens
