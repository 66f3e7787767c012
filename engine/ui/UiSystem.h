#pragma once
// The UI's engine system. Once a frame, in the late frame (after game code, tweens and late
// updates have changed things), it lays out every enabled canvas top-down, then walks the trees
// again to draw them: the frame's draw list of screen quads, which goes to the renderer's
// overlay, and the list of graphics fingers can hit. In the input phase it routes the raw
// pointer input to the UI (UiInput.h) against what the previous frame drew, which is what the
// player saw.
//
// The 3D picking asks IsPointerOverUi(point) before picking: a finger that lands on any
// raycast target of the UI belongs to the UI.

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class Canvas;
class Graphic;
class UiInput;
class UiOverlay;

class UiSystem final : public EngineSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    // The system of the running engine, created on first use.
    static UiSystem& Instance();
    // The system if it exists (null without an engine or before first use).
    static UiSystem* Find();

    // After the raw input (-1000) and the touch-input layer (-100), before game systems.
    int Order() const override { return -90; }
    void Input() override;
    void LateFrame() override;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Enabled canvases in draw order.
    const std::vector<Canvas*>& canvases();

    // The screen in pixels (engine::Screen).
    static glm::vec2 screenSize();

    // Lays out and draws now, as the late frame does (tools and tests that need this frame's
    // rectangles). The late frame then hands the draw list to the renderer's overlay.
    void Refresh();
    // Counts passes from 1; elements carry the number of the last pass that reached them.
    uint32_t layoutPass() const { return pass_; }

    const UiDrawList& drawList() const { return drawList_; }
    const std::vector<HitTarget>& hitTargets() const { return hits_; }
    // The topmost graphic that a finger at `point` (screen pixels) would hit, or null.
    Graphic* Raycast(glm::vec2 point) const;
    bool IsPointerOverUi(glm::vec2 point) const { return Raycast(point) != nullptr; }

    UiInput& input() { return *input_; }

private:
    void SortCanvases();

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    int nextEnableOrder_ = 0;
    uint32_t pass_ = 0;
    LayoutMeasure measure_;
    UiDrawList drawList_;
    std::vector<HitTarget> hits_;
    std::unique_ptr<UiInput> input_;
    std::unique_ptr<UiOverlay> overlay_;
};

}  // namespace engine::ui
