/*
 * Loads the configuration when the component wakes; a repeated Awake only retries fields that are
 * still null.
 */
#include "kit/configurations/ConfigsInjector.h"

#include "engine/core/ComponentRegistry.h"
#include "kit/configurations/Configs.h"

namespace VeskKit::Configurations {

static const engine::ComponentRegistration<ConfigsInjector> registration("ConfigsInjector");

void ConfigsInjector::Awake() {
    Configs::Load();
}

}  // namespace VeskKit::Configurations
