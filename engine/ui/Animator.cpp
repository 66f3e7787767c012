/*
 * Matches a trigger's number against the hash of each state's name and moves the object to that
 * state with one tween for the scale and, where the state has a colour, one for the Graphic.
 * SetTrigger and OnDisable share the two tween handles: whatever they still hold is killed before
 * a new change starts or when the component is disabled. The registration at the end fills the
 * states from authored fields.
 */
#include "engine/ui/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a over the name's bytes: stable across runs and builds.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would alter the high bits of the hash.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetTrigger(int id) {
    const AnimatorState* state = nullptr;
    // The loop runs to the end, so when two states share a name the later one wins.
    for (const AnimatorState& s : states) {
        if (StringToHash(s.name) == id)
            state = &s;
    }
    if (!state)
        return;
    current_ = state->name;
    // Both tweens stop even when the new state has no colour; a colour change under way then stays
    // where it was.
    scaleTween_.Kill();
    colorTween_.Kill();
    scaleTween_ = Tweens::Scale(transform(), state->scale, state->duration)
                      .SetUpdate(UpdateType::Real)
                      .SetLink(gameObject());
    if (!state->color)
        return;
    if (auto* graphic = gameObject().GetComponent<Graphic>()) {
        // The tween reads its start value in a later frame, when the Graphic may be gone, so both
        // functions go through a handle rather than a raw pointer.
        const Handle<Graphic> target(graphic);
        colorTween_ = Tweens::Color([target] { return target ? target->color : glm::vec4(1.0f); },
                                    [target](glm::vec4 c) {
                                        if (Graphic* g = target.Get())
                                            g->color = c;
                                    },
                                    *state->color, state->duration)
                          .SetUpdate(UpdateType::Real)
                          .SetLink(gameObject());
    }
}

void Animator::OnDisable() {
    // A look half-way to a state is left as it is; the next trigger goes on from there.
    scaleTween_.Kill();
    colorTween_.Kill();
}

namespace {

const ComponentRegistration<Animator> registration(
    "Animator", [](Animator& animator, const FieldReader& fields) {
        animator.states.resize(fields.Count("states"));
        for (size_t i = 0; i < animator.states.size(); ++i) {
            const FieldReader state = fields.At("states", i);
            AnimatorState& s = animator.states[i];
            s.name = state.String("name");
            if (s.name.empty())
                state.Error("name", "the state's name");
            s.scale = state.Vec3InRange("scale", s.scale, -FieldReader::kMaxLength,
                                        FieldReader::kMaxLength);
            // Without the field the colour stays unset, and SetTrigger then makes no colour tween.
            if (state.Has("color"))
                s.color = state.Color("color");
            s.duration = state.NonNegativeFloat("duration", s.duration, 60.0f);
        }
    });

}  // namespace

}  // namespace engine::ui
