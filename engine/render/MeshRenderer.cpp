/*
 * Holds a renderer's materials and registers it with the render system while it is enabled. Slot 0
 * may hold either a shared material or this renderer's private copy, and `ownsFirst_` tells which;
 * whatever replaces slot 0 must reset that flag. The registration at the end looks meshes and
 * materials up by name.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/art/ArtLibrary.h"

namespace engine {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Slot 0 now holds a shared material again, so the next material() call must copy it; a flag
    // left true would let changes leak to other renderers.
    ownsFirst_ = false;
}

Material* MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front().get();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
    ownsFirst_ = false;
}

Material* MeshRenderer::material() {
    if (materials_.empty() || !materials_.front())
        return nullptr;
    // Copy only once, so later calls return the same instance and keep earlier changes. The copy
    // duplicates the colour and slots but still shares the textures, and other renderers keep the
    // original.
    if (!ownsFirst_) {
        materials_.front() = std::make_shared<Material>(*materials_.front());
        materials_.front()->name += " (Instance)";
        ownsFirst_ = true;
    }
    return materials_.front().get();
}

const std::shared_ptr<Material>& MeshRenderer::MaterialAt(size_t index) const {
    // The function returns a reference, so the null for an index past the end needs storage that
    // outlives the call.
    static const std::shared_ptr<Material> none;
    return index < materials_.size() ? materials_[index] : none;
}

void MeshRenderer::OnEnable() {
    Engine::Current().System<RenderSystem>().Register(*this);
}
void MeshRenderer::OnDisable() {
    if (Engine::HasCurrent())
        Engine::Current().System<RenderSystem>().Unregister(*this);
}

// In templates: {"type": "MeshRenderer", "mesh": "Pin/Classic", "materials": ["Pin/Red"]},
// with the names of the art library (ArtLibrary.h).
static const ComponentRegistration<MeshRenderer> registration(
    "MeshRenderer", [](MeshRenderer& renderer, const FieldReader& fields) {
        if (fields.Has("mesh")) {
            renderer.mesh = art::ArtLibrary::GetMesh(fields.String("mesh"));
            if (!renderer.mesh)
                fields.Error("mesh", "the name of a mesh of the art library");
        }
        std::vector<std::shared_ptr<Material>> materials;
        for (const std::string& name : fields.Strings("materials")) {
            // A null is kept in the list after the error, so the materials after it still line up
            // with their sub-meshes.
            materials.push_back(art::ArtLibrary::GetMaterial(name));
            if (!materials.back())
                fields.Error("materials", "names of materials of the art library");
        }
        // With no names given, materials set earlier stay in place.
        if (!materials.empty())
            renderer.SetSharedMaterials(std::move(materials));
        renderer.castShadows = fields.Bool("castShadows", renderer.castShadows);
        renderer.sortingOrder = fields.Int("sortingOrder", renderer.sortingOrder);
    });

}  // namespace engine
