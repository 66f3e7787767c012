#include "monetization/ads/EditorAdNetwork.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "monetization/ads/TestAdOverlay.h"

void EditorAdNetwork::Initialize() {
    engine::Log::Info("[EditorAdNetwork] Initialize");
    LoadRewardedAd();
}

void EditorAdNetwork::LoadRewardedAd() {
    engine::Log::Info("[EditorAdNetwork] LoadRewardedAd");
    if (!simulation.fill)
        return;
    const float seconds = std::uniform_real_distribution<float>(0.5f, 1.0f)(random_);
    loading_.Kill();
    loading_ = engine::Tweens::DelayedCall(seconds, [this] { m_AdAvailable = true; })
                   .SetUpdate(engine::UpdateType::Real)
                   .SetLink(*this);
}

void EditorAdNetwork::Simulate(AdSimulation next) {
    simulation = next;
    if (!simulation.fill) {
        loading_.Kill();
        m_AdAvailable = false;
    } else if (!m_AdAvailable && !showing_ && !loading_.IsActive()) {
        LoadRewardedAd();
    }
}

void EditorAdNetwork::ShowRewardedAd(const std::string& placement,
                                     std::function<void(bool)> callback) {
    engine::Log::Info("[EditorAdNetwork] ShowRewardedAd.Placement: " + placement);
    m_AdAvailable = false;
    showing_ = true;
    engine::GameObject& overlay = ShowTestAdOverlay(placement, &transform());
    const engine::Handle<engine::GameObject> shown(&overlay);
    engine::Tweens::DelayedCall(kShowSeconds,
                                [this, shown, callback = std::move(callback)]() mutable {
                                    engine::Destroy(shown.Get());
                                    Finish(std::move(callback));
                                })
        .SetUpdate(engine::UpdateType::Real)
        .SetLink(*this);
}

void EditorAdNetwork::Finish(std::function<void(bool)> callback) {
    showing_ = false;
    // Loaded again before the reward is handed out, as the vendor networks reload on close.
    LoadRewardedAd();
    if (simulation.earn && callback)
        callback(true);
}

bool EditorAdNetwork::IsBannerAdLoaded() {
    engine::Log::Info("[EditorAdNetwork] IsBannerAdLoaded");
    return true;
}

void EditorAdNetwork::ShowBanner() {
    engine::Log::Info("[EditorAdNetwork] ShowBanner");
    bannerShown_ = true;
}

void EditorAdNetwork::HideBanner() {
    engine::Log::Info("[EditorAdNetwork] HideBanner");
    bannerShown_ = false;
}

namespace {
const engine::ComponentRegistration<EditorAdNetwork> registration("EditorAdNetwork");
}  // namespace
