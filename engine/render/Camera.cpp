/*
 * Turns a camera's fields and its object's transform into view and projection matrices, and uses
 * them to convert between target pixels and world positions. Nothing is cached: each conversion
 * rebuilds the matrices, so a changed field or transform counts from the next call. Enabling
 * registers the camera with the render system and disabling takes it out; main() asks that same
 * system for its choice. The registration at the end fills the fields from data.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/art/ArtLibrary.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::HasCurrent())
        return nullptr;
    // FindSystem may return null, so asking for the main camera without a render system gives
    // null.
    RenderSystem* system = Engine::Current().FindSystem<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so a scale on the object does not distort the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Camera space looks along +z like the object; view space looks down -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

namespace {

// Pixel (top-left origin, y down) to normalised device x, y.
glm::vec2 PixelToNdc(glm::vec2 pixel, int width, int height) {
    // For an 800 by 600 target, pixel (200, 150) gives (-0.5, 0.5); y is flipped because pixels
    // count down and device coordinates count up.
    return {pixel.x / static_cast<float>(width) * 2.0f - 1.0f,
            1.0f - pixel.y / static_cast<float>(height) * 2.0f};
}

}  // namespace

Ray Camera::ScreenPointToRay(glm::vec2 pixel) const {
    const glm::vec2 ndc = PixelToNdc(pixel, pixelWidth(), pixelHeight());
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Unprojects the same pixel at device depth -1 (near plane) and 1 (far plane). Taking both
    // points lets one path serve perspective and orthographic cameras; the division by w is what
    // undoes the perspective.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 pixel) const {
    const Ray ray = ScreenPointToRay({pixel.x, pixel.y});
    const glm::vec3 forward = transform().Forward();
    // The ray starts on the near plane; walk it to the plane `pixel.z` in front of the camera.
    const float along = glm::dot(ray.direction, forward);
    // The wanted depth is measured along the forward axis, but the ray may slant away from it, so
    // the remaining depth is divided by the slant. With the near plane at 0.1, pixel.z = 10 and
    // along = 0.8, the walk is 9.9 / 0.8 = 12.375 units.
    const float startDepth = glm::dot(ray.origin - transform().Position(), forward);
    return ray.GetPoint((pixel.z - startDepth) / along);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Measured from the camera's position, not the near plane, as ScreenToWorldPoint expects, so a
    // result can be fed back to it. Callers need the sign: a point behind a perspective camera
    // still gets x and y, but mirrored by its negative w.
    const float distance = glm::dot(world - transform().Position(), transform().Forward());
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (1.0f - ndc.y) * 0.5f * static_cast<float>(pixelHeight()), distance};
}

void Camera::OnEnable() {
    Engine::Current().System<RenderSystem>().Register(*this);
}
void Camera::OnDisable() {
    // A component can be disabled when no engine is current any more; there is then nothing to
    // leave.
    if (Engine::HasCurrent())
        Engine::Current().System<RenderSystem>().Unregister(*this);
}

static const ComponentRegistration<Camera> registration("Camera", [](Camera& camera,
                                                                     const FieldReader& fields) {
    // A perspective needs an angle strictly between 0 and 180 degrees; the ends give no picture.
    camera.fieldOfView = fields.FloatInRange("fieldOfView", camera.fieldOfView, 1.0f, 179.0f);
    camera.nearClipPlane = fields.Float("nearClipPlane", camera.nearClipPlane);
    camera.farClipPlane = fields.Float("farClipPlane", camera.farClipPlane);
    camera.orthographic = fields.Bool("orthographic", camera.orthographic);
    camera.orthographicSize = fields.Float("orthographicSize", camera.orthographicSize);
    camera.depth = fields.Float("depth", camera.depth);
    camera.backgroundColor = fields.Color("backgroundColor", camera.backgroundColor);
    if (fields.Has("backgroundTexture")) {
        camera.backgroundTexture = art::ArtLibrary::GetTexture(fields.String("backgroundTexture"));
        if (!camera.backgroundTexture)
            fields.Error("backgroundTexture", "the name of a texture of the art library");
    }
    if (fields.Has("cullingMask")) {
        // Start from no layers, since the default mask has every bit set and OR alone could not
        // narrow it. Layers 0 and 5 give 1 | 32 = 33; a layer outside 0 to 31 adds no bit.
        camera.cullingMask = 0;
        for (int layer : fields.Ints("cullingMask")) camera.cullingMask |= Camera::LayerBit(layer);
    }
    // SolidColor is already the field's default, so it needs no assignment; an unknown word is
    // reported and leaves the field as it was.
    const std::string clear = fields.String("clearFlags", "SolidColor");
    if (clear == "DepthOnly")
        camera.clearFlags = CameraClear::DepthOnly;
    else if (clear == "Nothing")
        camera.clearFlags = CameraClear::Nothing;
    else if (clear != "SolidColor")
        fields.Error("clearFlags", "SolidColor, DepthOnly or Nothing");
});

}  // namespace engine
