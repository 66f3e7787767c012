#pragma once
// How a surface is shaded: a colour, texture maps addressed by shader property id, and a few
// switches. The standard shader reads three maps, "_BaseMap" (colour), "_BumpMap" (tangent-space
// normals) and "_EmissionMap" (light of its own, times `emissionColor`), each with its own
// texture offset and scale, so a rope skin can scroll its maps independently.
//
// Materials are shared by reference (std::shared_ptr): a change to a shared material shows on
// every renderer that wears it. A renderer that needs its own colour asks for its material
// instance (MeshRenderer::material()), which is a copy made on first use.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

enum class BlendMode {
    Opaque,       // depth-tested and written, drawn first
    Transparent,  // alpha-blended over what is behind, back to front, depth not written
    Additive,     // added to what is behind (glows, sparks), depth not written
};

struct TextureSlot {
    int property = -1;
    std::shared_ptr<const Texture> texture;  // null: the shader's neutral map
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

class Material {
public:
    // The id of a shader property name, the same for the whole run ("_BaseMap" → some int).
    static int PropertyToID(std::string_view name);
    static int BaseMapId();
    static int BumpMapId();
    static int EmissionMapId();

    explicit Material(std::string materialName = "Material") : name(std::move(materialName)) {}

    std::string name;
    glm::vec4 color{1.0f};
    glm::vec3 emissionColor{0.0f};
    float smoothness = 0.4f;      // 0 matte … 1 glossy highlight
    float normalStrength = 1.0f;  // scales the normal map's bumps
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;  // false: colour × maps only (highlights, particles, backdrops)
    bool doubleSided = false;
    bool receiveShadows = true;

    // Texture maps by property id; a property never set reads as no texture, offset 0, scale 1.
    void SetTexture(int property, std::shared_ptr<const Texture> texture);
    const Texture* GetTexture(int property) const;
    void SetTextureOffset(int property, glm::vec2 offset);
    glm::vec2 GetTextureOffset(int property) const;
    void SetTextureScale(int property, glm::vec2 scale);
    glm::vec2 GetTextureScale(int property) const;
    const TextureSlot* FindSlot(int property) const;
    const std::vector<TextureSlot>& slots() const { return slots_; }

private:
    TextureSlot& Slot(int property);
    std::vector<TextureSlot> slots_;
};

}  // namespace engine
