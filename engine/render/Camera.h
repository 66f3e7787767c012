#pragma once
// A camera draws the renderers on the layers of its culling mask, from its object's position,
// looking along the object's forward axis (+z) with its up axis (+y) up, into the screen or into
// a render target. Cameras draw in order of `depth` (render targets before the screen), each on
// top of the last; `clearFlags` says what a camera wipes first.
//
// Screen positions are pixels from the top-left corner of the camera's target, y down.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

class Texture;

enum class CameraClear {
    SolidColor,  // colour (or the background texture) and depth
    DepthOnly,   // keep the colour of earlier cameras (an overlay camera)
    Nothing,
};

class Camera final : public Component {
public:
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    float fieldOfView = 60.0f;  // vertical, degrees (perspective)
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
    float depth = 0.0f;
    CameraClear clearFlags = CameraClear::SolidColor;
    glm::vec4 backgroundColor{0.16f, 0.18f, 0.24f, 1.0f};
    // Stretched over the whole view when clearing with SolidColor (the level backgrounds).
    std::shared_ptr<const class Texture> backgroundTexture;
    uint32_t cullingMask = kEverything;
    // Null: the screen.
    std::shared_ptr<Texture> targetTexture;

    // The first enabled camera tagged "MainCamera", else the first enabled camera drawing to the
    // screen; null when there is none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to view space (right-handed, looking down -z) and view to clip space. The world's
    // left-handed convention (x right when looking along +z) makes the view a mirror image, which
    // the back-ends undo by taking clockwise triangles as front faces.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    Ray ScreenPointToRay(glm::vec2 pixel) const;
    // pixel.xy on the screen, z = distance in front of the camera along its forward axis.
    glm::vec3 ScreenToWorldPoint(glm::vec3 pixel) const;
    // x, y in pixels; z = distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
