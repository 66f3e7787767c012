#pragma once
// Draws the rope (RopeActor) on its object as a tube through its particles (rope::BuildTube),
// ending at the rope's attachments, through the MeshRenderer on the same object, which it
// switches to world-space positions. The tube is rebuilt after the updates (LateUpdate) of every
// frame in which the rope moved or its look changed, while this component is enabled and the
// frames are looked at (a rope at rest keeps its tube; a headless run builds none,
// RenderSystem::presenting); switched off, the tube is neither rebuilt nor drawn (the mesh
// renderer is switched off with it, and on again when this comes back). Without a rope the tube
// is empty.
//
// Template fields: "thickness" (1: scales the rope's radius), "uvPerUnit" (1: texture repeats per
// world unit along the rope), "sides" (8, at least 3).

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshRenderer;
class RopeActor;

class RopeExtrudedRenderer : public Component {
public:
    float thickness = 1.0f;
    float uvPerUnit = 1.0f;
    int sides = 8;

    // The tube as last built (its revision counts the rebuilds), and the line it runs along: the
    // rope's particles, with its ends at the rope's attachments as they are this frame.
    const MeshData& mesh() const { return *mesh_; }
    const std::vector<glm::vec3>& centreLine() const { return builtLine_; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Rebuild();
    void EndAtAttachments(const RopeActor& actor);

    std::shared_ptr<MeshData> mesh_ = std::make_shared<MeshData>();
    std::vector<glm::vec3> centreLine_;
    // What the tube was last built from.
    std::vector<glm::vec3> builtLine_;
    float builtRadius_ = -1.0f, builtThickness_ = -1.0f, builtUvPerUnit_ = -1.0f;
    int builtSides_ = -1;
};

}  // namespace engine
