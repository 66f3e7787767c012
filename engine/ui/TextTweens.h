#pragma once
// A label counting to a number: the text runs through the whole numbers from the value it shows
// when the tween starts (0 if it shows no number) to `end`, written in plain decimal. With
// `scramble`, digits that have not reached their final value show random digits while the count
// runs, as a slot-machine counter does; the last frame always shows `end` exactly.
//
// The tween targets the label (Tweens::Kill(&label) stops it) and dies with its object.

#include "engine/tween/Tween.h"

namespace engine::ui {

class Label;

Tween CountTo(Label& label, double end, float duration, bool scramble);

// The number at the start of `text` ("120 <sprite=0>" reads 120); 0 when there is none.
double LeadingNumber(const std::string& text);

}  // namespace engine::ui
