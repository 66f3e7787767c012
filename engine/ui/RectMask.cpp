/*
 * Registers RectMask by name, with no fields to read.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {
namespace {
const ComponentRegistration<RectMask> registration("RectMask");
}  // namespace
}  // namespace engine::ui
