#pragma once
// The developer's ad test screen, over the loading stage of the scene "AdsTest": buttons that
// call each network directly, bypassing the manager's pacing and reports. Per network (MAX in the
// manager's MAX slot, and AdMob): a rewarded ad ("test_rv"), an interstitial ("test_inter"), the
// banner, an MREC ("test"), hiding the banner and the MREC, and the SDK's own debugging screen
// (MAX's mediation debugger, AdMob's ad inspector). A status line says what the last button did
// and how it ended; each network's line says what it has loaded.
//
// It shows only when the run was started for it (`--start ads-test`): then it starts the ads
// manager (the splash that would have has not run) and holds the loading stage until
// "Continue to the game", which hides the screen and its strips and lets loading run on to
// "Gameplay". Otherwise it stays hidden and does nothing.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

class IAdNetwork;
class LoadingStage;

class AdTestScript final : public engine::Component {
public:
    engine::Handle<engine::GameObject> m_Layer;

    void Awake() override;
    void Start() override;
    void Update() override;

    const std::string& Status() const { return status_; }

private:
    enum class Slot { Max, Admob };

    static const char* Name(Slot slot);
    IAdNetwork* Network(Slot slot) const;
    void Wire(const char* path, void (AdTestScript::*action)(Slot), Slot slot);
    void Wire(const char* path, void (AdTestScript::*action)());
    void SetStatus(std::string status);

    void ShowRewarded(Slot slot);
    void ShowInterstitial(Slot slot);
    void ShowBanner(Slot slot);
    void ShowMRec(Slot slot);
    void HideBanner(Slot slot);
    void HideMRec(Slot slot);
    void OpenDebugger(Slot slot);
    void Continue();

    bool shown_ = false;
    engine::Handle<LoadingStage> heldStage_;
    // A rewarded ad is up that has not paid yet: its close without the reward is told.
    std::optional<Slot> rewardedPending_;
    std::string status_;
    engine::Handle<engine::ui::Label> statusLabel_;
    engine::Handle<engine::ui::Label> maxState_;
    engine::Handle<engine::ui::Label> admobState_;
};
