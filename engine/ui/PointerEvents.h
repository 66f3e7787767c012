#pragma once
// Pointer events of an element as signals, for authored behaviour that is not a button: a
// pressed-button animation, a drag area that starts and ends a pager's drag. It takes presses
// and drags only where asked to, so that it can sit inside a button or a scroll view without
// taking their fingers away.

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class PointerEvents final : public UiBehaviour, public PointerHandler {
public:
    bool takesPress = true;
    bool takesDrag = false;

    Signal<> onPointerDown;
    Signal<> onPointerUp;
    Signal<> onPointerClick;
    Signal<> onBeginDrag;
    Signal<const PointerEvent&> onDrag;
    Signal<> onEndDrag;

    bool TakesPress() const override { return takesPress; }
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Fire(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Fire(); }
    void OnPointerClick(const PointerEvent&) override { onPointerClick.Fire(); }
    bool TakesDrag(glm::vec2) const override { return takesDrag; }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Fire(); }
    void OnDrag(const PointerEvent& e) override { onDrag.Fire(e); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Fire(); }
};

}  // namespace engine::ui
