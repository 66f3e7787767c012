/*
 * Registers a light with the render system while it is enabled, and fills its fields from data.
 */
#include "engine/render/Light.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    Engine::Current().System<RenderSystem>().Register(*this);
}
void Light::OnDisable() {
    // Without a current engine there is no render system left to leave.
    if (Engine::HasCurrent())
        Engine::Current().System<RenderSystem>().Unregister(*this);
}

static const ComponentRegistration<Light> registration("Light", [](Light& light,
                                                                   const FieldReader& fields) {
    // The reader works in four components, so the colour gains an alpha of 1 going in and loses it
    // coming out.
    light.color = glm::vec3(fields.Color("color", glm::vec4(light.color, 1.0f)));
    light.intensity = fields.Float("intensity", light.intensity);
    light.shadows = fields.Bool("shadows", light.shadows);
    light.shadowStrength = fields.Float("shadowStrength", light.shadowStrength);
});

}  // namespace engine
