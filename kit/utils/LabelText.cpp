/*
 * Adapts a UI label to the text target interface by looking the label up on its own object at each
 * call.
 */
#include "kit/utils/LabelText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace VeskKit::Utils {

void LabelText::SetText(std::string_view text) {
    if (auto* label = gameObject().GetComponent<engine::ui::Label>())
        label->text = std::string(text);
}

namespace {
// Constructing this constant registers the component under its name during static initialisation.
const engine::ComponentRegistration<LabelText> registration("LabelText");
}  // namespace

}  // namespace VeskKit::Utils
