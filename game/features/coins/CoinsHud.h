#pragma once
// A coin counter that is also a button: pressed, it opens the coin pop-up ("Coins") on top.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class CoinsHud final : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCoinsOffer();

private:
    engine::Handle<engine::ui::Button> _btn;  // the button on the same object
    int clickToken_ = 0;
};
