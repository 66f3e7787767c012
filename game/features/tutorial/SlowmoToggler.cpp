/*
 * Overwrites the engine's global time scale, so switching off gives 1.0 whatever it was before.
 */
#include "game/features/tutorial/SlowmoToggler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

void SlowmoToggler::Slowmo(bool on) {
    engine::Time::SetTimeScale(on ? kSlowScale : 1.0f);
}

namespace {
const engine::ComponentRegistration<SlowmoToggler> registration("SlowmoToggler");
}  // namespace
