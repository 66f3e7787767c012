/*
 * Registers the loading view and its refs by name, with no fields to read.
 */
#include "game/features/loading/Loading.h"

#include "engine/core/ComponentRegistry.h"

namespace {

const VeskKit::UIView::ViewRegistration<Loading> registration("Loading");

const engine::ComponentRegistration<LoadingRefs> refsRegistration("LoadingRefs");

}  // namespace
