#pragma once
// Where a frame plan is drawn. The GL back-end draws into the window; the null back-end (headless
// runs and tests) keeps the last plan so that what would have been drawn can be inspected.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FramePlan;

// An RGBA8 image, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const FramePlan& plan) = 0;
    // The screen as the last Draw left it; false (with `error` set) when the back-end has no
    // pixels to give.
    virtual bool ReadScreen(Image& out, std::string& error) = 0;
};

// Draws nothing; the render system still keeps the last plan (RenderSystem::lastPlan()).
class NullRenderBackend final : public RenderBackend {
public:
    void Draw(const FramePlan& /*plan*/) override {}
    bool ReadScreen(Image& out, std::string& error) override;
};

}  // namespace engine
