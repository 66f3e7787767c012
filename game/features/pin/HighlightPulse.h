#pragma once
// The breathing highlight under a held pin and its slot: shown, it grows by a share of its size
// and back, without end; hidden, it returns to its start size.

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

// Shows or hides `highlight` and starts or stops its pulse, kept in `pulse`.
void SetHighlightPulse(engine::GameObject& highlight, bool shown, float scaleAmount, float duration,
                       engine::Tween& pulse);
