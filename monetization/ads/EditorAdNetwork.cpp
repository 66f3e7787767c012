/*
 * Stands in for an ad network with a timer for loading and a test ad card for showing. Initialize
 * starts the first rewarded load; the timer sets m_AdAvailable, ShowRewardedAd clears it, and
 * closing the card pays out and starts the next load, so the cycle keeps itself going.
 * Interstitials need no load and report their end straight to AdsManager. The banner, MREC and app
 * open methods only log.
 */
#include "monetization/ads/EditorAdNetwork.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/TestAdOverlay.h"

void EditorAdNetwork::Initialize() {
    engine::Log::Info("[EditorAdNetwork] Initialize");
    LoadRewardedAd();
}

void EditorAdNetwork::LoadRewardedAd() {
    engine::Log::Info("[EditorAdNetwork] LoadRewardedAd");
    const float seconds = std::uniform_real_distribution<float>(0.5f, 1.0f)(random_);
    // Dropping an earlier timer keeps a single load pending, so an old one cannot mark the ad
    // available ahead of the new one.
    loading_.Kill();
    loading_ = engine::Tweens::DelayedCall(seconds, [this] { m_AdAvailable = true; })
                   .SetUpdate(engine::UpdateType::Real)
                   .SetLink(*this);
}

void EditorAdNetwork::ShowRewardedAd(const std::string& placement,
                                     std::function<void(bool)> callback) {
    engine::Log::Info("[EditorAdNetwork] ShowRewardedAd.Placement: " + placement);
    m_AdAvailable = false;
    showing_ = true;
    TestAdCard& card = ShowTestAd(AdFormat::Rewarded, "Editor", placement, kRewardedSeconds,
                                  AdViewer::Watch, &transform());
    // The card's own verdict is ignored and the reward is always true. The showing flag is cleared
    // before the callback, so code run from it no longer sees an ad up, and the next load begins
    // only after the callback returns. An empty callback is skipped.
    card.onClosed = [this, callback = std::move(callback)](bool) {
        showing_ = false;
        if (callback)
            callback(true);
        LoadRewardedAd();
    };
}

void EditorAdNetwork::LoadInterstitialAd() {
    engine::Log::Info("[EditorAdNetwork] LoadInterstitialAd");
}

void EditorAdNetwork::ShowInterstitial(const std::string& placement) {
    engine::Log::Info("[EditorAdNetwork] ShowInterstitialPlacement: " + placement);
    showing_ = true;
    TestAdCard& card = ShowTestAd(AdFormat::Interstitial, "Editor", placement,
                                  kInterstitialSeconds, AdViewer::Watch, &transform());
    card.onClosed = [this](bool) {
        showing_ = false;
        // Called directly here, whereas MaxAdNetwork announces the same moment through
        // OnInterstitialHidden.
        AdsManager::Instance().OnInterstitialClosed();
    };
}

bool EditorAdNetwork::IsBannerAdLoaded() {
    engine::Log::Info("[EditorAdNetwork] IsBannerAdLoaded");
    return true;
}

bool EditorAdNetwork::IsMrecAdLoaded() {
    engine::Log::Info("[EditorAdNetwork] IsMrecAdLoaded");
    return true;
}

void EditorAdNetwork::ShowBanner() {
    engine::Log::Info("[EditorAdNetwork] ShowBanner");
}

void EditorAdNetwork::HideBanner() {
    engine::Log::Info("[EditorAdNetwork] HideBanner");
}

void EditorAdNetwork::ShowMRec(const std::string&) {
    engine::Log::Info("[EditorAdNetwork] ShowMRec");
}

void EditorAdNetwork::HideMRec() {
    engine::Log::Info("[EditorAdNetwork] HideMrec");
}

void EditorAdNetwork::ShowAppOpen() {
    engine::Log::Info("[EditorAdNetwork] ShowAppOpen");
}

namespace {
const engine::ComponentRegistration<EditorAdNetwork> registration("EditorAdNetwork");
}  // namespace
