/*
 * Builds an artificial frame plan from a list of materials and pictures: one pass with a small
 * quad per material, then one overlay quad per picture. RenderSystem::Render draws such a plan
 * just before the real one.
 */
#include "engine/render/RenderPreparation.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/art/ArtLibrary.h"

namespace engine {

FramePlan PreparationPlan(const RenderPreparation& preparation, int screenWidth, int screenHeight) {
    FramePlan plan;
    plan.screenWidth = screenWidth;
    plan.screenHeight = screenHeight;
    plan.light.present = true;
    plan.light.shadows = true;
    plan.light.shadowStrength = 0.5f;
    RenderPass pass;
    pass.cameraName = "Preparation";
    pass.width = screenWidth;
    pass.height = screenHeight;
    pass.projection = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f);
    // No scene is there to fit shadows around, so the bounds are set by hand to the same -1 to 1
    // box as the projection.
    pass.shadowBounds.Encapsulate(glm::vec3(-1.0f));
    pass.shadowBounds.Encapsulate(glm::vec3(1.0f));
    // The first picture is also drawn as a camera background, a separate way of drawing from the
    // overlay quads below.
    if (!preparation.pictures.empty())
        pass.backgroundTexture = preparation.pictures.front();
    const auto quad = art::ArtLibrary::GetMesh("Quad");
    for (const std::shared_ptr<const Material>& material : preparation.materials) {
        if (!material)
            continue;
        DrawItem item;
        item.mesh = quad;
        item.material = material;
        item.model = glm::scale(glm::mat4(1.0f), glm::vec3(0.05f));
        item.objectName = "Preparation";
        (material->blend == BlendMode::Opaque ? pass.opaque : pass.transparent).push_back(item);
    }
    plan.passes.push_back(std::move(pass));
    for (const std::shared_ptr<const Texture>& picture : preparation.pictures) {
        OverlayQuad q;
        // Four pixels square in the top-left corner: enough to use the texture while filling
        // little.
        q.corners = {glm::vec2(0, 0), glm::vec2(4, 0), glm::vec2(4, 4), glm::vec2(0, 4)};
        q.texture = picture;
        plan.overlay.push_back(std::move(q));
    }
    return plan;
}

}  // namespace engine
