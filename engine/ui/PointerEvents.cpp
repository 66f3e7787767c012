/*
 * Registers PointerEvents by name, with a reader that sets the press and drag switches and passes
 * their current values as fallbacks.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {
namespace {

const ComponentRegistration<PointerEvents> registration("PointerEvents", [](PointerEvents& p,
                                                                            const FieldReader& f) {
    p.takesPress = f.Bool("takesPress", p.takesPress);
    p.takesDrag = f.Bool("takesDrag", p.takesDrag);
});

}  // namespace
}  // namespace engine::ui
