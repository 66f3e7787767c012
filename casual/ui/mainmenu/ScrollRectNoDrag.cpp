/*
 * Passes drag moves on to ScrollRect only while AllowControl is set; the registration reads the
 * base's fields along with that flag, which keeps its default when not authored.
 */
#include "casual/ui/mainmenu/ScrollRectNoDrag.h"

#include "engine/core/ComponentRegistry.h"

void ScrollRectNoDrag::OnDrag(const engine::ui::PointerEvent& e) {
    if (AllowControl)
        ScrollRect::OnDrag(e);
}

namespace {

const engine::ComponentRegistration<ScrollRectNoDrag> registration(
    "ScrollRectNoDrag", [](ScrollRectNoDrag& scroll, const engine::FieldReader& fields) {
        scroll.ReadScrollRectFields(fields);
        scroll.AllowControl = fields.Bool("AllowControl", scroll.AllowControl);
    });

}  // namespace
