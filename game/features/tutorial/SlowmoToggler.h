#pragma once
// An authoring aid: slows the game's clock to a quarter for a closer look at a level's motion.
// Bound to a toggle control where a designer needs it; no player screen carries one.

#include "engine/core/Component.h"

class SlowmoToggler final : public engine::Component {
public:
    static constexpr float kSlowScale = 0.25f;

    // A quarter of the normal pace when on, the normal pace when off.
    void Slowmo(bool on);
};
