#pragma once
// Draws frame plans with OpenGL 3.3 core (loaded through libepoxy). Needs a current GL context
// (the window makes one) for its whole life.
//
// The screen is drawn into an off-screen 4× multisampled buffer, resolved, then copied to the
// window. Screenshots read the resolved picture, so they do not depend on the window being
// visible or uncovered (under Xvfb, or behind other windows).

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine::gl {

struct GlState;

struct GlSettings {
    int samples = 4;  // multisampling of the screen buffer (1: off)
    int shadowMapSize = 1024;
};

class GlRenderBackend final : public RenderBackend {
public:
    explicit GlRenderBackend(GlSettings settings = {});
    ~GlRenderBackend() override;

    // The window's drawable size, where the picture is copied at the end of Draw.
    void SetWindowSize(int width, int height);

    void Draw(const FramePlan& plan) override;
    bool ReadScreen(Image& out, std::string& error) override;

    // The GL version and renderer strings, for the log.
    std::string Describe() const;

private:
    std::unique_ptr<GlState> state_;
};

}  // namespace engine::gl
