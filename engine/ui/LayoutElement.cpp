/*
 * Registers LayoutElement by name with a function that fills its fields from a FieldReader.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {
namespace {

const ComponentRegistration<LayoutElement> registration("LayoutElement", [](LayoutElement& e,
                                                                            const FieldReader& f) {
    e.ignoreLayout = f.Bool("ignoreLayout", e.ignoreLayout);
    // Sizes are read with Float, not PositiveFloat, because a negative value has a meaning here:
    // it leaves that size to the content.
    e.minWidth = f.Float("minWidth", e.minWidth);
    e.minHeight = f.Float("minHeight", e.minHeight);
    e.preferredWidth = f.Float("preferredWidth", e.preferredWidth);
    e.preferredHeight = f.Float("preferredHeight", e.preferredHeight);
    e.flexibleWidth = f.Float("flexibleWidth", e.flexibleWidth);
    e.flexibleHeight = f.Float("flexibleHeight", e.flexibleHeight);
});

}  // namespace
}  // namespace engine::ui
