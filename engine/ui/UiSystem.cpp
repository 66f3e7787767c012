/*
 * Keeps the enabled canvases in draw order and rebuilds the UI from them: Refresh lays out all
 * canvases, then walks them again into one shared draw list and one hit list. LateFrame runs it
 * and hands the draw list to the renderer's overlay. Raycast reads the hit list left by the latest
 * Refresh, so it answers for that pass until the next one.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/RawInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiOverlay.h"

namespace engine::ui {

// UiInput gets a reference to a system still under construction: canvases_ and the lists are built
// by then, overlay_ is not.
UiSystem::UiSystem(Engine& engine)
    : engine_(engine),
      input_(std::make_unique<UiInput>(*this)),
      overlay_(std::make_unique<UiOverlay>()) {}

// Defined here because unique_ptr needs the complete UiInput and UiOverlay, which the header only
// forward-declares.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Instance() {
    return Engine::Current().System<UiSystem>();
}

UiSystem* UiSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<UiSystem>() : nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end())
        return;
    // The counter only grows, so a canvas removed and added again draws after the others of equal
    // sortingOrder.
    canvas.enableOrder_ = nextEnableOrder_++;
    canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::SortCanvases() {
    // Sorting orders can change at any time, and the list is short: sort every time.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->enableOrder_ < b->enableOrder_;
    });
}

const std::vector<Canvas*>& UiSystem::canvases() {
    // Callers get the live list, so adding or removing a canvas while looping over it invalidates
    // their iterators.
    SortCanvases();
    return canvases_;
}

glm::vec2 UiSystem::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void UiSystem::Input() {
    if (const RawInput* raw = engine_.FindSystem<RawInput>())
        input_->Process(*raw);
}

void UiSystem::LateFrame() {
    Refresh();
    if (RenderSystem* renderer = engine_.FindSystem<RenderSystem>())
        overlay_->Submit(drawList_, renderer->overlay());
}

void UiSystem::Refresh() {
    ++pass_;
    measure_.Clear();
    drawList_.clear();
    hits_.clear();
    SortCanvases();
    const glm::vec2 screen = screenSize();
    for (Canvas* canvas : canvases_) {
        // Stored before the canvas is laid out, as the same value is passed on to LayoutCanvas.
        canvas->scaleFactor_ =
            Canvas::ScaleFor(screen, canvas->referenceResolution, canvas->screenMatchMode,
                             canvas->matchWidthOrHeight);
        LayoutCanvas(*canvas, canvas->scaleFactor_, screen, pass_, measure_);
    }
    const bool emitQuads = RenderSystem::Presenting();
    for (Canvas* canvas : canvases_)
        DrawCanvas(*canvas, pass_, screen, emitQuads, drawList_, hits_);
}

Graphic* UiSystem::Raycast(glm::vec2 point) const {
    return TopmostHit(hits_, point);
}

}  // namespace engine::ui
