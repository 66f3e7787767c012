/*
 * Reads the shared graphic fields, passing the present values as fallbacks.
 */
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Graphic::ReadGraphicFields(const FieldReader& f) {
    color = f.Color("color", color);
    raycastTarget = f.Bool("raycastTarget", raycastTarget);
}

}  // namespace engine::ui
