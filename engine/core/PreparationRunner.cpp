/*
 * Spends a time slice of each update on the engine's Preparation queue, and registers the
 * component under its name.
 */
#include "engine/core/PreparationRunner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Preparation.h"

namespace engine {

void PreparationRunner::Update() {
    Engine::Current().System<Preparation>().RunFor(kSliceSeconds);
}

namespace {
const ComponentRegistration<PreparationRunner> registration("PreparationRunner");
}  // namespace

}  // namespace engine
