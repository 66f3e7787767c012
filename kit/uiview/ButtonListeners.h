#pragma once
// The click listeners a view adds to its buttons when shown, kept so that hiding removes exactly
// those (a button's listeners have no guard against being added twice, so every Add must be
// matched by one RemoveAll).

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace VeskKit::UIView {

class ButtonListeners {
public:
    // Skips a button that is not set.
    void Add(const engine::Handle<engine::ui::Button>& button, std::function<void()> listener) {
        if (engine::ui::Button* b = button.Get())
            added_.push_back({button, b->onClick.Add(std::move(listener))});
    }
    void RemoveAll() {
        for (const Added& a : added_) {
            if (engine::ui::Button* b = a.button.Get())
                b->onClick.Remove(a.token);
        }
        added_.clear();
    }

private:
    struct Added {
        engine::Handle<engine::ui::Button> button;
        int token;
    };
    std::vector<Added> added_;
};

}  // namespace VeskKit::UIView
