#pragma once
// A button that appears only a while after its popup is shown (an offer's no-thanks), timed in
// real time so the game's time scale does not shorten the wait. The wait dies with its owner
// and is stopped when the popup hides.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "kit/uiview/ViewControls.h"

namespace VeskKit::UIView {

class DelayedReveal {
public:
    // Hides `button` now and shows it `seconds` later.
    void Start(engine::Component& owner, const engine::Handle<engine::ui::Button>& button,
               float seconds) {
        SetShown(button, false);
        wait_.Kill();
        wait_ = engine::Tweens::DelayedCall(seconds, [button] { SetShown(button, true); })
                    .SetUpdate(engine::UpdateType::Real)
                    .SetLink(owner);
    }
    void Stop() { wait_.Kill(); }

private:
    engine::Tween wait_;
};

}  // namespace VeskKit::UIView
