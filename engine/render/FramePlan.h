#pragma once
// What one frame draws, worked out by the render system and handed to a back-end: camera passes
// in drawing order, each with its visible draws already culled by layer and sorted, then the
// overlay (UI) quads. Plain data, so the null back-end and tests can read exactly what the GL
// back-end would draw.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"

namespace engine {

struct MeshData;
class Material;
class Texture;

struct DrawItem {
    std::shared_ptr<const MeshData> mesh;
    uint32_t subMesh = 0;
    std::shared_ptr<const Material> material;
    glm::mat4 model{1.0f};
    bool castShadows = true;
    float viewDepth = 0.0f;  // distance of the bounds' centre in front of the camera
    int sortingOrder = 0;
    std::string objectName;  // for diagnostics and tests
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    glm::vec3 Center() const { return (min + max) * 0.5f; }
};

struct DirectionalLightInfo {
    bool present = false;
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    bool shadows = false;
    float shadowStrength = 0.0f;
};

struct RenderPass {
    std::string cameraName;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    std::shared_ptr<Texture> target;  // null: the screen
    int width = 0;
    int height = 0;
    CameraClear clear = CameraClear::SolidColor;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<const Texture> backgroundTexture;
    std::vector<DrawItem> opaque;       // any order (depth-tested); grouped by material
    std::vector<DrawItem> transparent;  // back to front
    Bounds shadowBounds;                // world bounds of the shadow casters of this pass
};

struct FramePlan {
    int screenWidth = 0;
    int screenHeight = 0;
    DirectionalLightInfo light;
    glm::vec3 ambientSky{0.5f};
    glm::vec3 ambientGround{0.3f};
    std::vector<RenderPass> passes;
    std::vector<OverlayQuad> overlay;
};

}  // namespace engine
