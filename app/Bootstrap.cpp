/*
 * Prepares an engine owned by the caller in two steps, first creating its systems and registering
 * its scenes, then opening the scene the options select; the headless session runs them in that
 * order, so the scenes are registered by the time one is opened.
 */
#include "app/Bootstrap.h"

#include "app/Options.h"

#include "engine/core/Engine.h"
#include "engine/core/Preparation.h"
#include "engine/input/FingerSelection.h"
#include "engine/input/RawInput.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/PreferencesAutosave.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GamePreparation.h"
#include "game/core/GameScenes.h"
#include "monetization/startup/MonetizationServices.h"
#include "monetization/startup/StartupScenes.h"

void InstallGameServices(engine::Engine& engine, bool unattended, bool freshData) {
    engine.System<engine::RawInput>();
    engine.System<engine::TouchInput>();
    engine.System<engine::FingerSelection>();
    engine.System<engine::TweenManager>();
    engine.System<engine::PreferencesAutosave>();
    // The braces are filled by position, unattended before freshData; both are bools, so swapping
    // them would still compile.
    InstallMonetizationServices(engine, {unattended, freshData});
    RegisterGameScenes(engine.scenes());
    RegisterStartupScenes(engine.scenes());
    QueueGamePreparation(engine.System<engine::Preparation>());
}

void OpenStartScene(const Options& options, engine::Engine& engine) {
    switch (options.StartsAt()) {
        case Options::Start::Splash: OpenSplashScene(engine); break;
        case Options::Start::AdsTest: OpenAdTestScreen(engine); break;
        case Options::Start::Menu: OpenMenuScene(engine); break;
    }
}
