/*
 * Runs the click listeners for a finger's click and for a direct call alike, through Click.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

bool Button::Click() {
    if (!IsInteractable())
        return false;
    // Counted before the listeners run, so they already see the new count.
    ++clickCount_;
    onClick.Fire();
    return true;
}

void Button::OnPointerClick(const PointerEvent& /*e*/) {
    Click();
}

namespace {
const ComponentRegistration<Button> registration("Button", [](Button& b, const FieldReader& f) {
    b.ReadSelectableFields(f);
});
}  // namespace

}  // namespace engine::ui
