#include "game/features/loading/Loading.h"

#include "engine/core/ComponentRegistry.h"

namespace {

const engine::ComponentRegistration<Loading> registration(
    "Loading", [](Loading& view, const engine::FieldReader& fields) {
        fields.Link("_ViewRefs", view._ViewRefs);
    });

const engine::ComponentRegistration<LoadingRefs> refsRegistration("LoadingRefs");

}  // namespace
