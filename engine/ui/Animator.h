#pragma once
// Authored looks an object moves between on a trigger: each state has a name, a local scale and
// optionally a colour for the Graphic on the same object, and how long the change takes. A
// trigger names a state by its identifier (StringToHash of the state's name): the object tweens
// from wherever it is to that state's look, in real time, replacing any change under way. A
// trigger that names no state is ignored, as it would be by a state machine without that
// transition.
//
// It is the small part of an animation state machine the UI needs (a button's pressed, default
// and inactive looks); it plays no clips.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

struct AnimatorState {
    std::string name;
    glm::vec3 scale{1.0f};
    std::optional<glm::vec4> color;  // unset: the Graphic keeps its colour
    float duration = 0.1f;           // seconds of real time
};

class Animator final : public Component {
public:
    std::vector<AnimatorState> states;

    // The identifier a trigger or state name is known by; the same name always gives the same
    // number, so callers compute theirs once.
    static int StringToHash(std::string_view name);

    void SetTrigger(int id);
    // The state last triggered; empty before any.
    const std::string& currentState() const { return current_; }

    void OnDisable() override;

private:
    std::string current_;
    Tween scaleTween_;
    Tween colorTween_;
};

}  // namespace engine::ui
