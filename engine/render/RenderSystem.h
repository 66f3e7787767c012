#pragma once
// The renderer as an engine system: it keeps the enabled cameras, lights and mesh renderers
// (they register themselves while enabled), works out each frame's plan in the render phase
// (cameras in order; per camera the renderers on its layers, opaque ones and then transparent
// ones back to front; the overlay last) and gives it to its back-end. Without a back-end set, the
// null back-end is used, so headless runs keep every component working.

#include <deque>
#include <filesystem>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPreparation.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

struct RenderSettings {
    // Hemisphere ambient: light from above and from below, blended by the surface's facing.
    glm::vec3 ambientSky{0.46f, 0.47f, 0.54f};
    glm::vec3 ambientGround{0.30f, 0.27f, 0.26f};
};

class RenderSystem final : public EngineSystem {
public:
    // After everything else in the render phase that might add overlay quads.
    static constexpr int kOrder = 1000;

    RenderSystem();
    ~RenderSystem() override;
    int Order() const override { return kOrder; }
    void Render() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    RenderSettings& settings() { return settings_; }
    Overlay& overlay() { return overlay_; }

    // Whether anything looks at the frames. A headless run of the game switches it off: nothing
    // shows its frames, so no plan is worked out, the UI builds no quads and rope tubes are not
    // rebuilt (layout, hit targets and everything the game's rules read still run). On by
    // default, so that tests and tools can inspect what would have been drawn.
    void SetPresenting(bool presenting) { presenting_ = presenting; }
    bool presenting() const { return presenting_; }
    // Whether the running engine's frames are looked at: true unless its render system says not.
    static bool Presenting();

    // Has a frame that is looked at first draw `preparation` out of sight (RenderPreparation.h),
    // so that the screens that use it show without a hitch: one preparation a frame, in the
    // order given, so that a queue of them spreads the driver's work over as many frames.
    void Prepare(RenderPreparation preparation);

    // The plan of the frame last drawn (what the back-end was given).
    const FramePlan& lastPlan() const { return lastPlan_; }
    // Works out the plan for the current state without drawing it.
    FramePlan BuildPlan();

    // Saves the screen as a PNG after the next frame is drawn; `done` hears whether it worked
    // (the message is the file, or what went wrong, also logged as an error).
    using ScreenshotDone = std::function<void(bool ok, const std::string& message)>;
    void RequestScreenshot(std::filesystem::path file, ScreenshotDone done = {});

    Camera* MainCamera() const;

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);
    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);

private:
    struct CachedBounds {
        std::weak_ptr<const MeshData> mesh;
        uint64_t revision = 0;
        Bounds local;
    };
    struct Screenshot {
        std::filesystem::path file;
        ScreenshotDone done;
    };

    RenderPass BuildPass(const Camera& camera);
    const Bounds& LocalBounds(const std::shared_ptr<const MeshData>& mesh);
    void TakeScreenshots();

    std::unique_ptr<RenderBackend> backend_;
    RenderSettings settings_;
    Overlay overlay_;
    FramePlan lastPlan_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshRenderer*> renderers_;
    std::unordered_map<const MeshData*, CachedBounds> bounds_;
    std::vector<Screenshot> screenshots_;
    bool presenting_ = true;
    std::deque<RenderPreparation> preparations_;
};

}  // namespace engine
