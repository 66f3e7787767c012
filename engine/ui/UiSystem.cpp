#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

UiSystem::UiSystem(Engine& engine) : engine_(engine), input_(std::make_unique<UiInput>(*this)) {}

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
    SortCanvases();
    return canvases_;
}

void UiSystem::SetScreenSize(glm::vec2 pixels) {
    screen_ = glm::max(pixels, glm::vec2(1.0f));
}

void UiSystem::Input() {
    if (TouchInput* touch = engine_.FindSystem<TouchInput>())
        input_->Process(touch->Fingers());
}

void UiSystem::LateFrame() {
    Refresh();
}

void UiSystem::Refresh() {
    ++pass_;
    measure_.Clear();
    drawList_.clear();
    hits_.clear();
    SortCanvases();
    for (Canvas* canvas : canvases_) {
        canvas->scaleFactor_ =
            Canvas::ScaleFor(screen_, canvas->referenceResolution, canvas->screenMatchMode,
                             canvas->matchWidthOrHeight);
        LayoutCanvas(*canvas, canvas->scaleFactor_, screen_, pass_, measure_);
    }
    for (Canvas* canvas : canvases_) DrawCanvas(*canvas, pass_, screen_, drawList_, hits_);
}

Graphic* UiSystem::Raycast(glm::vec2 point) const {
    return TopmostHit(hits_, point);
}

}  // namespace engine::ui
