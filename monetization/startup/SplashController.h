#pragma once
// The splash: starts the ads manager (with the memory threshold the holder has in this process,
// its built-in 400 on a fresh start), fills the progress bar to 1 over 5 s, waits 0.5 s (real
// time), waits for ByteBrew's library when the device is online, reports the user properties
// and opens the loading stage's scene "AdsTest".
//
// The wait for ByteBrew is bounded (kByteBrewWaitSeconds): a client that never reports ready
// must not keep a player on the splash for ever.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Slider;
}

class SplashController final : public engine::Component {
public:
    static constexpr float kFillSeconds = 5.0f;
    static constexpr float kPauseSeconds = 0.5f;
    static constexpr float kByteBrewWaitSeconds = 10.0f;

    engine::Handle<engine::ui::Slider> LoadingBarFill;

    void Start() override;

private:
    engine::Routine WaitForByteBrewInitialization();
};
