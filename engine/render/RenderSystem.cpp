/*
 * Turns the registered cameras, lights and mesh renderers into a FramePlan and hands it to the
 * back-end. Render drives each frame: it draws one waiting preparation, has BuildPlan call
 * BuildPass for each camera, draws the result, and then serves screenshots and prunes the bounds
 * cache. The component lists hold raw pointers that are not owned, so a component must unregister
 * before it is destroyed. Their registration order matters, as it decides which light is used and
 * settles ties between cameras.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// An item that is not in the list is ignored, and the others keep their order.
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

// Registering twice has no effect; a second entry would be drawn twice and would be left dangling
// after one Unregister.
template <class T>
void AddTo(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Boxes in the eight transformed corners, so under rotation the result can be larger than the
// mesh's tightest box. An empty box stays empty, as its corners mean nothing.
Bounds TransformBounds(const Bounds& local, const glm::mat4& model) {
    Bounds world;
    if (local.empty)
        return world;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks max or min on one axis: corner 5 (binary 101) is max
        // x, min y, max z.
        const glm::vec3 p((corner & 1) ? local.max.x : local.min.x,
                          (corner & 2) ? local.max.y : local.min.y,
                          (corner & 4) ? local.max.z : local.min.z);
        world.Encapsulate(glm::vec3(model * glm::vec4(p, 1.0f)));
    }
    return world;
}

}  // namespace

bool NullRenderBackend::ReadScreen(Image& /*out*/, std::string& error) {
    error = "the headless renderer draws no pixels (run in the window for screenshots)";
    return false;
}

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null brings back the null back-end, so backend_ can be dereferenced without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::Register(Camera& camera) {
    AddTo(cameras_, &camera);
}
void RenderSystem::Unregister(Camera& camera) {
    RemoveFrom(cameras_, &camera);
}
void RenderSystem::Register(Light& light) {
    AddTo(lights_, &light);
}
void RenderSystem::Unregister(Light& light) {
    RemoveFrom(lights_, &light);
}
void RenderSystem::Register(MeshRenderer& renderer) {
    AddTo(renderers_, &renderer);
}
void RenderSystem::Unregister(MeshRenderer& renderer) {
    RemoveFrom(renderers_, &renderer);
}

// A camera tagged MainCamera wins even if it draws into a texture; failing that, the first one
// that draws to the screen. Null when there is neither, so callers must check.
Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
    }
    for (Camera* camera : cameras_) {
        if (!camera->targetTexture)
            return camera;
    }
    return nullptr;
}

// Measures a mesh once and again only when it changes. The mesh must not be null. The returned
// reference lasts until Render drops the entry of a dead mesh.
const Bounds& RenderSystem::LocalBounds(const std::shared_ptr<const MeshData>& mesh) {
    // A first visit creates an entry with an empty weak pointer, which fails the comparison below
    // and so gets measured. The empty-box test there catches a mesh that was measured before it
    // was filled and has kept its revision.
    CachedBounds& cached = bounds_[mesh.get()];
    // The weak pointer tells a new mesh that happens to reuse a freed mesh's address.
    if (cached.mesh.lock() != mesh || cached.revision != mesh->revision ||
        (cached.local.empty && !mesh->positions.empty())) {
        cached.mesh = mesh;
        cached.revision = mesh->revision;
        cached.local = Bounds{};
        for (const glm::vec3& p : mesh->positions) cached.local.Encapsulate(p);
    }
    return cached.local;
}

RenderPass RenderSystem::BuildPass(const Camera& camera) {
    RenderPass pass;
    pass.cameraName = camera.gameObject().name();
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.cameraPosition = camera.transform().Position();
    pass.target = camera.targetTexture;
    pass.width = camera.pixelWidth();
    pass.height = camera.pixelHeight();
    pass.clear = camera.clearFlags;
    pass.background = camera.backgroundColor;
    pass.backgroundTexture = camera.backgroundTexture;

    // No test against the view volume is made: each renderer on the camera's layers that has
    // indices is considered, on screen or not.
    for (MeshRenderer* renderer : renderers_) {
        const GameObject& object = renderer->gameObject();
        if (!(camera.cullingMask & Camera::LayerBit(object.layer())) || !renderer->mesh ||
            renderer->mesh->indices.empty())
            continue;
        const glm::mat4 model =
            renderer->worldSpace ? glm::mat4(1.0f) : object.transform().LocalToWorldMatrix();
        const Bounds world = TransformBounds(LocalBounds(renderer->mesh), model);
        // The camera looks down its negative z axis, so the sign is turned to make larger mean
        // farther. The depth is taken at the centre of the whole mesh's box, so all of its
        // submeshes share it.
        const float viewDepth = -(pass.view * glm::vec4(world.Center(), 1.0f)).z;
        bool drawsOpaque = false;
        for (size_t i = 0; i < renderer->mesh->SubMeshCount(); ++i) {
            const std::shared_ptr<Material>& material = renderer->MaterialAt(i);
            if (!material || renderer->mesh->GetSubMesh(i).indexCount == 0)
                continue;
            DrawItem item{renderer->mesh,
                          static_cast<uint32_t>(i),
                          material,
                          model,
                          renderer->castShadows,
                          viewDepth,
                          renderer->sortingOrder,
                          object.name()};
            if (material->blend == BlendMode::Opaque) {
                drawsOpaque = true;
                pass.opaque.push_back(std::move(item));
            } else {
                pass.transparent.push_back(std::move(item));
            }
        }
        // Shadows are fitted around what can cast or catch them: the opaque scene.
        if (drawsOpaque)
            pass.shadowBounds.Encapsulate(world);
    }
    // Grouping by material saves state changes; near to far within a material lets depth
    // testing reject hidden pixels early.
    std::sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // This compares addresses, which groups equal materials but puts the groups in no
        // meaningful order.
        if (a.material != b.material)
            return a.material < b.material;
        return a.viewDepth < b.viewDepth;
    });
    // A higher sortingOrder is drawn later, whatever the depth. The sort must be stable: submeshes
    // of one renderer tie on both keys and keep their order in the mesh.
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder < b.sortingOrder;
                         return a.viewDepth > b.viewDepth;
                     });
    return pass;
}

FramePlan RenderSystem::BuildPlan() {
    FramePlan plan;
    plan.screenWidth = Screen::width();
    plan.screenHeight = Screen::height();
    plan.ambientSky = settings_.ambientSky;
    plan.ambientGround = settings_.ambientGround;
    // Only the light registered first is used; with none, plan.light keeps its defaults.
    if (!lights_.empty()) {
        const Light& light = *lights_.front();
        plan.light = {true,          glm::normalize(light.Direction()),
                      light.color,   light.intensity,
                      light.shadows, std::clamp(light.shadowStrength, 0.0f, 1.0f)};
    }
    // Render targets first (their pictures may be shown by later cameras), then by depth.
    std::vector<Camera*> order = cameras_;
    // Sorts a copy, since MainCamera relies on the registration order of cameras_. A camera with a
    // target and depth 5 still goes before a screen camera with depth 0.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        const bool aTarget = a->targetTexture != nullptr;
        const bool bTarget = b->targetTexture != nullptr;
        if (aTarget != bTarget)
            return aTarget;
        return a->depth < b->depth;
    });
    for (const Camera* camera : order) plan.passes.push_back(BuildPass(*camera));
    plan.overlay = overlay_.quads();
    return plan;
}

bool RenderSystem::Presenting() {
    const RenderSystem* renderer =
        Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr;
    return !renderer || renderer->presenting();
}

void RenderSystem::Prepare(RenderPreparation preparation) {
    preparations_.push_back(std::move(preparation));
}

// When not presenting, nothing is drawn, waiting preparations stay queued and lastPlan_ keeps the
// last plan built here.
void RenderSystem::Render() {
    if (presenting_) {
        // One a frame: each may make the driver build shaders, which is the cost to spread.
        if (!preparations_.empty()) {
            backend_->Draw(
                PreparationPlan(preparations_.front(), Screen::width(), Screen::height()));
            preparations_.pop_front();
        }
        lastPlan_ = BuildPlan();
        backend_->Draw(lastPlan_);
    }
    // Runs whether or not the frame was drawn, and only after BuildPlan has read the quads.
    overlay_.Take();
    // Has to follow Draw, since ReadScreen gives the screen as the last Draw left it.
    TakeScreenshots();
    // Forget the bounds of meshes that no longer exist.
    std::erase_if(bounds_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

void RenderSystem::RequestScreenshot(std::filesystem::path file, ScreenshotDone done) {
    screenshots_.push_back({std::move(file), std::move(done)});
}

void RenderSystem::TakeScreenshots() {
    if (screenshots_.empty())
        return;
    // The list is emptied before any callback runs, so a callback that requests another screenshot
    // queues it for the next Render instead of changing the list being walked.
    std::vector<Screenshot> pending = std::exchange(screenshots_, {});
    Image image;
    std::string error;
    // Read once and shared by all the waiting requests, which therefore save the same picture.
    const bool read = backend_->ReadScreen(image, error);
    for (Screenshot& shot : pending) {
        std::string message;
        // WritePng is skipped when the read failed. Its message is then composed from the read
        // error below, while a failed write keeps the message WritePng gave.
        bool ok = read && WritePng(shot.file, image, message);
        if (ok)
            message = shot.file.string();
        else if (!read)
            message = "screenshot " + shot.file.string() + ": " + error;
        if (!ok)
            Log::Error(message);
        if (shot.done)
            shot.done(ok, message);
    }
}

}  // namespace engine
