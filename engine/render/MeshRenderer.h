#pragma once
// Draws a mesh with one material per sub-mesh (material i for sub-mesh i; a sub-mesh without a
// material, or with a null one, is not drawn). Switched off with SetEnabled(false), or with its
// object. The object's layer decides which cameras see it.
//
// The mesh is shared: procedural pieces share one MeshData between all their copies, and a
// mesh that changes (the rope tube) bumps its revision so the back-end uploads it again.

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct MeshData;
class Material;

class MeshRenderer : public Component {
public:
    std::shared_ptr<const MeshData> mesh;
    bool castShadows = true;
    // Positions are already in world space (meshes rebuilt from simulated points: rope tubes,
    // particles); the object's transform is not applied.
    bool worldSpace = false;
    // Transparent renderers with a higher order draw later (on top) at equal footing.
    int sortingOrder = 0;

    // The shared materials, one per sub-mesh.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first shared material (null when there is none).
    Material* sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material, made on first use (a copy of the shared
    // one) and replacing it in slot 0: changes show on this renderer only. Null when the
    // renderer has no material. Destroyed with the renderer.
    Material* material();
    const std::shared_ptr<Material>& MaterialAt(size_t index) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;  // slot 0 holds this renderer's instance
};

}  // namespace engine
