#include "engine/rope/RopeExtrudedRenderer.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/TubeMesh.h"

namespace engine {

void RopeExtrudedRenderer::OnEnable() {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer) {
        Log::Error("RopeExtrudedRenderer on '" + gameObject().name() +
                   "': needs a MeshRenderer on the same object");
        return;
    }
    renderer->worldSpace = true;
    renderer->mesh = mesh_;
    renderer->SetEnabled(true);
}

void RopeExtrudedRenderer::LateUpdate() {
    // Nobody sees the tube of a headless run; the next frame that is looked at builds it.
    if (RenderSystem::Presenting())
        Rebuild();
}

void RopeExtrudedRenderer::OnDisable() {
    // Switched off itself: the tube goes with it. (With its object deactivated, the mesh
    // renderer is off anyway, and stays as it was for when the object comes back.)
    if (enabled())
        return;
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>())
        renderer->SetEnabled(false);
}

// The solver pins each end where its attachment was when the step began; an attachment moved since
// (a carried pin follows the finger in the frame's updates, after the steps) would leave the tube
// ending short of it. The tube ends where the attachments are now.
void RopeExtrudedRenderer::EndAtAttachments(const RopeActor& actor) {
    if (const GameObject* start = actor.startAttachment.Get())
        centreLine_.front() = start->transform().Position();
    if (const GameObject* end = actor.endAttachment.Get())
        centreLine_.back() = end->transform().Position();
}

void RopeExtrudedRenderer::Rebuild() {
    const RopeActor* actor = GetComponent<RopeActor>();
    if (actor)
        actor->ParticlePositions(centreLine_);
    else
        centreLine_.clear();
    if (centreLine_.size() >= 2)
        EndAtAttachments(*actor);
    if (centreLine_.empty()) {
        if (!mesh_->positions.empty())
            mesh_->Clear();
        builtLine_.clear();
        return;
    }
    const float radius = actor->radius();
    if (centreLine_ == builtLine_ && radius == builtRadius_ && thickness == builtThickness_ &&
        uvPerUnit == builtUvPerUnit_ && sides == builtSides_)
        return;  // a rope at rest: the tube is what it was
    rope::TubeSettings settings;
    settings.radius = radius;
    settings.thickness = thickness;
    settings.uvPerUnit = uvPerUnit;
    settings.sides = sides;
    rope::BuildTube(centreLine_, settings, *mesh_);
    builtLine_ = centreLine_;
    builtRadius_ = radius;
    builtThickness_ = thickness;
    builtUvPerUnit_ = uvPerUnit;
    builtSides_ = sides;
}

namespace {

const ComponentRegistration<RopeExtrudedRenderer> registration(
    "RopeExtrudedRenderer", [](RopeExtrudedRenderer& r, const FieldReader& fields) {
        r.thickness = fields.Float("thickness", r.thickness);
        r.uvPerUnit = fields.Float("uvPerUnit", r.uvPerUnit);
        const int sides = fields.Int("sides", r.sides);
        if (sides >= 3)
            r.sides = sides;
        else
            fields.Error("sides", "3 or more");
    });

}  // namespace
}  // namespace engine
