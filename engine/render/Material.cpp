/*
 * Keeps a material's texture maps in a small list of slots keyed by property id, with ids handed
 * out by name from one table shared by all materials. Setters go through Slot, which adds a
 * missing slot; getters go through FindSlot, which never adds one and lets them fall back to
 * defaults.
 */
#include "engine/render/Material.h"

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

int Material::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so ids run 0, 1, 2 in order of first request; a known
    // name keeps its id.
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()));
    return it->second;
}

int Material::BaseMapId() {
    static const int id = PropertyToID("_BaseMap");
    return id;
}
int Material::BumpMapId() {
    static const int id = PropertyToID("_BumpMap");
    return id;
}
int Material::EmissionMapId() {
    static const int id = PropertyToID("_EmissionMap");
    return id;
}

TextureSlot& Material::Slot(int property) {
    for (TextureSlot& slot : slots_) {
        if (slot.property == property)
            return slot;
    }
    // Adding a slot can move the list in memory, so references and FindSlot pointers taken earlier
    // may no longer be valid.
    slots_.push_back(TextureSlot{property, nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}});
    return slots_.back();
}

const TextureSlot* Material::FindSlot(int property) const {
    for (const TextureSlot& slot : slots_) {
        if (slot.property == property)
            return &slot;
    }
    return nullptr;
}

void Material::SetTexture(int property, std::shared_ptr<const Texture> texture) {
    // A null texture clears the map, but the slot stays with its offset and scale.
    Slot(property).texture = std::move(texture);
}
const Texture* Material::GetTexture(int property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->texture.get() : nullptr;
}
void Material::SetTextureOffset(int property, glm::vec2 offset) {
    Slot(property).offset = offset;
}
glm::vec2 Material::GetTextureOffset(int property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : glm::vec2(0.0f);
}
void Material::SetTextureScale(int property, glm::vec2 scale) {
    Slot(property).scale = scale;
}
glm::vec2 Material::GetTextureScale(int property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->scale : glm::vec2(1.0f);
}

}  // namespace engine
