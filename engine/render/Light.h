#pragma once
// A directional light: it shines along its object's forward axis (+z) and casts the soft shadows
// that let pins and ropes sit on the board. The renderer uses the first enabled light; ambient
// light comes from the render settings (RenderSystem::settings()).

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class Light final : public Component {
public:
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.6f;  // 0: no darkening … 1: no light at all in shadow

    glm::vec3 Direction() const { return transform().Forward(); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
