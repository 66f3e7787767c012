/*
 * Runs the splash as a chain in which each stage starts the next: the fill tween, a short pause,
 * then a coroutine that may wait for ByteBrew before it loads the next scene. The tweens are
 * linked to this component because their callbacks capture `this`.
 */
#include "monetization/startup/SplashController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "kit/utils/Utility.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/ByteBrewAnalyticsManager.h"
#include "monetization/startup/StartupScenes.h"

void SplashController::Start() {
    AdsManager::Instance().Initialize();
    const auto bar = LoadingBarFill;
    // Without a bar the tween reads 1 and writes nothing, so the chain doesn't depend on the
    // slider being there.
    engine::Tweens::To(
        [bar] { return bar.Get() ? bar->value() : 1.0f; },
        [bar](float value) {
            if (engine::ui::Slider* slider = bar.Get())
                slider->SetValue(value);
        },
        1.0f, kFillSeconds)
        .SetLink(*this)
        .OnComplete([this] {
            engine::Tweens::DelayedCall(kPauseSeconds,
                                        [this] { StartRoutine(WaitForByteBrewInitialization()); })
                .SetUpdate(engine::UpdateType::Real)
                .SetLink(*this);
        });
}

engine::Routine SplashController::WaitForByteBrewInitialization() {
    if (VeskKit::Utils::Utility::IsInternetAvailable()) {
        // A deadline rather than a count: started at 6.0 s, the wait ends at 16.0 s at the latest.
        const double until = engine::Time::realtimeSinceStartup() + kByteBrewWaitSeconds;
        co_await engine::WaitUntil{[until] {
            return ByteBrewAnalyticsManager::IsByteBrewInitialized() ||
                   engine::Time::realtimeSinceStartup() >= until;
        }};
        // The wait ends for either of two reasons, so the state is asked again to tell them apart.
        if (!ByteBrewAnalyticsManager::IsByteBrewInitialized())
            engine::Log::Warning("ByteBrew did not start in time; the splash goes on without it");
    }
    // Reached online or offline, with ByteBrew ready or not.
    AnalyticsManager::SetUserPropertiesEvent(1);
    engine::Engine::Current().scenes().LoadScene(kLoadingStageScene);
}

namespace {
const engine::ComponentRegistration<SplashController> registration(
    "SplashController", [](SplashController& splash, const engine::FieldReader& fields) {
        fields.Link("LoadingBarFill", splash.LoadingBarFill);
    });
}  // namespace
