#include "game/features/coins/CoinsHud.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kit/uiview/ViewEvents.h"

void CoinsHud::Awake() {
    _btn = gameObject().GetComponent<engine::ui::Button>();
    if (!_btn)
        engine::Log::Error("CoinsHud on " + gameObject().name() + ": no button on the object");
}

void CoinsHud::OnEnable() {
    if (engine::ui::Button* button = _btn.Get())
        clickToken_ = button->onClick.Add([this] { ShowCoinsOffer(); });
}

void CoinsHud::OnDisable() {
    if (engine::ui::Button* button = _btn.Get())
        button->onClick.Remove(clickToken_);
}

void CoinsHud::ShowCoinsOffer() {
    VeskKit::Events::EventManager::DoFireShowViewEvent({VeskKit::UIView::Views::Coins});
}

namespace {

const engine::ComponentRegistration<CoinsHud> registration("CoinsHud");

}  // namespace
