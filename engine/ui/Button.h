#pragma once
// A control that runs its click listeners when a finger presses it and lifts over it again
// (and the press was not taken over by a drag). Listeners are added and removed by token:
//
//     const int token = button.onClick.Add([this] { Continue(); });
//     ...
//     button.onClick.Remove(token);
//
// Adding the same function twice adds it twice, as the views expect of button listeners.

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button final : public Selectable {
public:
    Signal<> onClick;

    // Runs the click listeners now, as a finger would; nothing happens unless the button is
    // active and interactable. Returns whether the listeners ran.
    bool Click();
    // Clicks so far (scenario checks, tests).
    int clickCount() const { return clickCount_; }

    void OnPointerClick(const PointerEvent& e) override;

private:
    int clickCount_ = 0;
};

}  // namespace engine::ui
