/*
 * Switches the highlight object on or off and replaces or ends the endless scale tween that the
 * caller owns.
 */
#include "game/features/pin/HighlightPulse.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void SetHighlightPulse(engine::GameObject& highlight, bool shown, float scaleAmount, float duration,
                       engine::Tween& pulse) {
    highlight.SetActive(shown);
    if (shown) {
        pulse.Kill();
        pulse = engine::Tweens::Scale(highlight.transform(), scaleAmount, duration)
                    .SetRelative()
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetLink(highlight);
    } else {
        // Rewinding has to come first: a killed tween can no longer put the start size back.
        pulse.Rewind();
        pulse.Kill();
    }
}
