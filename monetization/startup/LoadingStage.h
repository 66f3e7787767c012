#pragma once
// The loading stage's two components. Both check Firebase's dependencies when they start and,
// when available, run the remote configuration steps (RemoteConfigSteps.h) with their own column
// of defaults; they differ in how loading ends:
//
//   LoadingController      waits for the configuration (applied, or the fetch failed), logs
//                          " >>> LoadScene <<< ", starts the ads manager again (now with the
//                          loaded memory threshold) and opens "Gameplay" 1 s later. When the
//                          service never completes (dependencies unavailable, a pending fetch)
//                          it gives up after TIME_OUT seconds: "Firebase timeout, loading
//                          default values", the local copies, and the same ending.
//   LoadingViewController  opens "Gameplay" 6 to 8 s after it starts, whatever the
//                          configuration is doing; steps still running carry on in the next
//                          scene.

#include <memory>
#include <random>

#include "engine/core/Component.h"
#include "monetization/remoteconfig/RemoteConfigService.h"
#include "monetization/remoteconfig/RemoteConfigSteps.h"

class LoadingStage : public engine::Component {
public:
    static constexpr float TIME_OUT = 6.0f;

    float timeoutCounter = 0.0f;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    bool firebaseInitialized() const { return steps_ && steps_->firebaseInitialized; }
    const RemoteConfigSteps* steps() const { return steps_.get(); }

    void InitializeFirebaseAndStart();

protected:
    std::shared_ptr<RemoteConfigSteps> steps_;
};

class LoadingController final : public LoadingStage {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDoneAllLoading();

private:
    bool done_ = false;
};

class LoadingViewController final : public LoadingStage {
public:
    static constexpr float kMinSeconds = 6.0f;
    static constexpr float kMaxSeconds = 8.0f;

    void Awake() override;
    void Start() override;

private:
    // Fixed seed: a run's loading time is the same every time.
    std::mt19937 random_{17};
};
