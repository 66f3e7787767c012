/*
 * Loops a glow's sweep from its starting x to the mirrored x. Awake records the start, which
 * OnEnable needs for both ends of the move; OnDisable stops the loop wherever the glow happens to
 * be.
 */
#include "casual/ui/decorations/AnimateGlow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void AnimateGlow::Awake() {
    if (engine::GameObject* g = glow.Get())
        xPos = g->transform().LocalPosition().x;
}

void AnimateGlow::OnEnable() {
    _glowAnimSequence.Kill();
    engine::GameObject* g = glow.Get();
    if (!g)
        return;
    engine::Transform& t = g->transform();
    // Each crossing starts from the glow's own place, wherever the last one was cut off.
    const auto toStart = [&t, from = xPos] {
        glm::vec3 p = t.LocalPosition();
        p.x = from;
        t.SetLocalPosition(p);
    };
    // The sequence first calls toStart after startDelay; without this call a glow cut off mid-way
    // would wait there.
    toStart();
    // The loop repeats the whole sequence, startDelay included: with the default times a round
    // takes 0.5 + 0.3 + 0.3 + 1.0 = 2.1 s, and the glow rests 1.5 s between pairs of crossings.
    _glowAnimSequence = engine::Tweens::Sequence()
                            .AppendInterval(startDelay)
                            .AppendCallback(toStart)
                            .Append(engine::Tweens::LocalMoveX(t, -xPos, time))
                            .AppendCallback(toStart)
                            .Append(engine::Tweens::LocalMoveX(t, -xPos, time))
                            .AppendInterval(inBetweenDelay)
                            .SetLoops(-1)
                            .SetUpdate(engine::UpdateType::Real)
                            .SetLink(*g);
}

void AnimateGlow::OnDisable() {
    _glowAnimSequence.Kill();
}

namespace {

const engine::ComponentRegistration<AnimateGlow> registration(
    "AnimateGlow", [](AnimateGlow& animate, const engine::FieldReader& fields) {
        fields.Link("glow", animate.glow);
        animate.time = fields.PositiveFloat("time", animate.time);
        animate.startDelay = fields.Float("startDelay", animate.startDelay);
        animate.inBetweenDelay = fields.Float("inBetweenDelay", animate.inBetweenDelay);
    });

}  // namespace
