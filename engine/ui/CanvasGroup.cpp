/*
 * Reads a group's four settings from authored fields, each keeping its default as the fallback;
 * how they combine down the tree is not decided here.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {
namespace {

const ComponentRegistration<CanvasGroup> registration("CanvasGroup", [](CanvasGroup& g,
                                                                        const FieldReader& f) {
    g.alpha = f.Float("alpha", g.alpha);
    g.interactable = f.Bool("interactable", g.interactable);
    g.blocksRaycasts = f.Bool("blocksRaycasts", g.blocksRaycasts);
    g.ignoreParentGroups = f.Bool("ignoreParentGroups", g.ignoreParentGroups);
});

}  // namespace
}  // namespace engine::ui
