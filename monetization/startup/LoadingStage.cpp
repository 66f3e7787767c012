/*
 * Takes a run from the Firebase check through the remote configuration steps to the game's scene.
 * Awake makes steps_, which the callback set up in Start uses, so it has to run first.
 * LoadingController ends when its steps call back or its timer runs out; both ways meet in
 * OnDoneAllLoading. LoadingViewController follows its own delay.
 */
#include "monetization/startup/LoadingStage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/remoteconfig/RemoteConfigClient.h"
#include "monetization/startup/CrashReporter.h"
#include "monetization/startup/StartupScenes.h"

namespace {

void OpenGameAfter(float seconds, engine::Component& owner) {
    engine::Tweens::DelayedCall(seconds, [] {
        engine::Engine::Current().scenes().LoadScene(kGameScene);
    })
        .SetUpdate(engine::UpdateType::Real)
        .SetLink(owner);
}

}  // namespace

void LoadingStage::InitializeFirebaseAndStart() {
    // The answer may come after the component is gone, so the callback holds a handle and not
    // `this`.
    Firebase::Current().CheckAndFixDependenciesAsync(
        [self = engine::Handle<LoadingStage>(this)](DependencyStatus status) {
            LoadingStage* stage = self.Get();
            if (!stage)
                return;
            stage->dependencyStatus = status;
            // The steps don't start in this case, so loading ends only by LoadingController's
            // time-out or LoadingViewController's delay.
            if (status != DependencyStatus::Available) {
                engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                   DependencyStatusName(status));
                return;
            }
            CrashReporter::ReportUncaughtExceptionsAsFatal = true;
            stage->steps_->InitializeRemoteConfig();
        });
}

void LoadingController::Awake() {
    steps_ = std::make_shared<RemoteConfigSteps>(
        LoadingVariant::LoadingController, [self = engine::Handle<LoadingController>(this)] {
            if (LoadingController* controller = self.Get())
                controller->OnDoneAllLoading();
        });
}

void LoadingController::Start() {
    timeoutCounter = 0.0f;
    InitializeFirebaseAndStart();
}

void LoadingController::Update() {
    if (done_)
        return;
    timeoutCounter += engine::Time::deltaTime();
    // At 0.5 s a frame, the twelfth update reaches 6.0 and goes on.
    if (timeoutCounter < TIME_OUT)
        return;
    engine::Log::Warning("Firebase timeout, loading default values");
    steps_->LoadLocalConfigs();
    OnDoneAllLoading();
}

void LoadingController::OnDoneAllLoading() {
    // Completion and time-out can both arrive, in either order; the first sets done_ and the later
    // one stops here, so the scene is not opened twice.
    if (done_)
        return;
    done_ = true;
    engine::Log::Info(" >>> LoadScene <<< ");
    AdsManager::Instance().Initialize();
    OpenGameAfter(1.0f, *this);
}

void LoadingViewController::Awake() {
    // No completion callback: the end of the steps has no say in when this variant leaves.
    steps_ = std::make_shared<RemoteConfigSteps>(LoadingVariant::LoadingViewController, nullptr);
}

void LoadingViewController::Start() {
    timeoutCounter = 0.0f;
    InitializeFirebaseAndStart();
    OpenGameAfter(std::uniform_real_distribution<float>(kMinSeconds, kMaxSeconds)(random_),
                  *this);
}

namespace {
const engine::ComponentRegistration<LoadingController> loadingController("LoadingController");
const engine::ComponentRegistration<LoadingViewController> loadingViewController(
    "LoadingViewController");
}  // namespace
