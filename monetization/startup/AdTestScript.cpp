/*
 * Drives a developer screen for trying the ads of two network slots by hand. When the run asks for
 * the screen, Awake holds back the loading stage, shows the layer and wires its buttons; Start
 * then initialises the ads. Button actions ask the slot's network to load, show or hide an ad and
 * write the outcome to a status line, while Update refreshes the state label of each slot.
 * Continue hides the ads and the layer and lets loading go on. In other runs shown_ is false, and
 * Awake, Start and Update do nothing.
 */
#include "monetization/startup/AdTestScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetization/ads/AdmobAdNetwork.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/MaxAdNetwork.h"
#include "monetization/ads/SimulatedAdSdk.h"
#include "monetization/services/ServiceSettings.h"
#include "monetization/startup/LoadingStage.h"

namespace {

constexpr const char* kRewardedPlacement = "test_rv";
constexpr const char* kInterstitialPlacement = "test_inter";
constexpr const char* kMRecPlacement = "test";

const char* Yes(bool value) {
    return value ? "yes" : "no";
}

// A null layer, an unknown path or an object without the component gives an empty handle. Callers
// test for that, so a layout that lacks a label or button loses just that part of the screen.
template <class T>
engine::Handle<T> Find(engine::GameObject* layer, const char* path) {
    engine::Transform* found = layer ? layer->transform().Find(path) : nullptr;
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void AdTestScript::Awake() {
    // Copied once: the later methods go by shown_, which Continue clears together with the
    // setting.
    shown_ = Services::Current().adTestScreen;
    if (!shown_)
        return;
    // Loading waits for the developer.
    heldStage_ = engine::FindObjectOfType<LoadingStage>();
    // Continue enables the same stage again through heldStage_; until then the screen stays up.
    if (LoadingStage* stage = heldStage_.Get())
        stage->SetEnabled(false);
    engine::GameObject* layer = m_Layer.Get();
    if (layer)
        layer->SetActive(true);
    statusLabel_ = Find<engine::ui::Label>(layer, "Status");
    // Starts from the text the layout gave the label, so status_ and the label agree before the
    // first action.
    if (const engine::ui::Label* label = statusLabel_.Get())
        status_ = label->text;
    maxState_ = Find<engine::ui::Label>(layer, "Max/State");
    admobState_ = Find<engine::ui::Label>(layer, "Admob/State");
    // Both columns use the same button names under their own prefix: "Max/" and "btnRewarded" give
    // the path "Max/btnRewarded", wired to act on Slot::Max.
    for (const auto& [column, slot] : {std::pair{"Max/", Slot::Max}, {"Admob/", Slot::Admob}}) {
        const std::string at(column);
        Wire((at + "btnRewarded").c_str(), &AdTestScript::ShowRewarded, slot);
        Wire((at + "btnInterstitial").c_str(), &AdTestScript::ShowInterstitial, slot);
        Wire((at + "btnBanner").c_str(), &AdTestScript::ShowBanner, slot);
        Wire((at + "btnMRec").c_str(), &AdTestScript::ShowMRec, slot);
        Wire((at + "btnHideBanner").c_str(), &AdTestScript::HideBanner, slot);
        Wire((at + "btnHideMRec").c_str(), &AdTestScript::HideMRec, slot);
    }
    Wire("Max/btnDebugger", &AdTestScript::OpenDebugger, Slot::Max);
    Wire("Admob/btnAdInspector", &AdTestScript::OpenDebugger, Slot::Admob);
    Wire("btnContinue", &AdTestScript::Continue);
}

void AdTestScript::Start() {
    if (shown_)
        AdsManager::Instance().Initialize();
}

// Binds the slot into the click handler, so one method serves the same button in both columns. A
// path without a button is skipped.
void AdTestScript::Wire(const char* path, void (AdTestScript::*action)(Slot), Slot slot) {
    if (engine::ui::Button* button = Find<engine::ui::Button>(m_Layer.Get(), path).Get())
        button->onClick.Add([this, action, slot] { (this->*action)(slot); });
}

void AdTestScript::Wire(const char* path, void (AdTestScript::*action)()) {
    if (engine::ui::Button* button = Find<engine::ui::Button>(m_Layer.Get(), path).Get())
        button->onClick.Add([this, action] { (this->*action)(); });
}

const char* AdTestScript::Name(Slot slot) {
    return slot == Slot::Max ? "MAX" : "AdMob";
}

// The MAX slot may hold the editor network instead, so methods that need a particular network find
// out with a dynamic_cast.
IAdNetwork* AdTestScript::Network(Slot slot) const {
    AdsManager& ads = AdsManager::Instance();
    return slot == Slot::Max ? ads.adNetwork.Get() : ads.admobAdNetwork.Get();
}

// The text is kept in status_ even when there is no label to show it.
void AdTestScript::SetStatus(std::string status) {
    status_ = std::move(status);
    if (engine::ui::Label* label = statusLabel_.Get())
        label->text = status_;
}

void AdTestScript::ShowRewarded(Slot slot) {
    IAdNetwork* network = Network(slot);
    const std::string name = Name(slot);
    // With no ad ready, the tap starts a load and ends there; showing takes another tap once it
    // has loaded.
    if (!network->IsRewardedAdLoaded()) {
        network->LoadRewardedAd();
        SetStatus(name + " rewarded: none loaded yet, loading one");
        return;
    }
    // Set before the show call: if the callback ran inside that call, setting it afterwards would
    // leave a finished ad marked as pending. It holds one slot, so a later show replaces it.
    rewardedPending_ = slot;
    SetStatus(name + " rewarded " + kRewardedPlacement + ": showing");
    // Captures a handle, not `this`, because the answer can come after the script is gone; Get
    // then gives null and the answer is dropped.
    network->ShowRewardedAd(kRewardedPlacement,
                            [self = engine::Handle<AdTestScript>(this), name](bool earned) {
                                AdTestScript* script = self.Get();
                                if (!script)
                                    return;
                                // Cleared so that Update does not go on to report this ad as ended
                                // without the reward.
                                script->rewardedPending_.reset();
                                script->SetStatus(name + " rewarded " + kRewardedPlacement +
                                                  (earned ? ": reward earned" : ": no reward"));
                            });
}

void AdTestScript::ShowInterstitial(Slot slot) {
    IAdNetwork* network = Network(slot);
    const std::string name = Name(slot);
    if (!network->IsInterstitialAdLoaded()) {
        network->LoadInterstitialAd();
        SetStatus(name + " interstitial: none loaded yet, loading one");
        return;
    }
    network->ShowInterstitial(kInterstitialPlacement);
    SetStatus(name + " interstitial " + kInterstitialPlacement + ": shown");
}

void AdTestScript::ShowBanner(Slot slot) {
    IAdNetwork* network = Network(slot);
    const std::string name = Name(slot);
    // Asking AdMob starts a load when it has none.
    if (!network->IsBannerAdLoaded()) {
        SetStatus(name + " banner: none loaded yet");
        return;
    }
    network->ShowBanner();
    SetStatus(name + " banner: shown");
}

void AdTestScript::ShowMRec(Slot slot) {
    IAdNetwork* network = Network(slot);
    // Read before the calls below, which may start a load, so the status tells whether an ad was
    // there at the time of the tap.
    const bool loaded = network->IsMrecAdLoaded();
    // Goes by the network's type, not the slot: an editor network in the MAX slot takes the
    // general path below.
    if (auto* max = dynamic_cast<MaxAdNetwork*>(network)) {
        if (!max->_maxInitComplete) {
            SetStatus("MAX MREC: the SDK has not started");
            return;
        }
        // The game never makes MAX's MREC: this screen does, on its first show. MAX puts it up
        // once it has loaded.
        max->CreateMRec();
        max->ShowMRec(kMRecPlacement);
        SetStatus(std::string("MAX MREC ") + kMRecPlacement +
                  (loaded ? ": shown" : ": loading, shown when it fills"));
        return;
    }
    network->ShowMRec(kMRecPlacement);
    const std::string name = Name(slot);
    if (loaded) {
        SetStatus(name + " MREC " + kMRecPlacement + ": shown");
        return;
    }
    // AdMob shows only a loaded MREC; asking without one makes its view, then loads into it.
    const SimulatedAdSdk* sdk = network->StandInSdk();
    const bool loading = sdk && sdk->LoadState(AdFormat::MREC) == "loading";
    SetStatus(
        name + " MREC: " +
        (loading ? "loading, tap again once it has loaded" : "no ad yet, tap again to load one"));
}

void AdTestScript::HideBanner(Slot slot) {
    Network(slot)->HideBanner();
    SetStatus(std::string(Name(slot)) + " banner: hidden");
}

void AdTestScript::HideMRec(Slot slot) {
    Network(slot)->HideMRec();
    SetStatus(std::string(Name(slot)) + " MREC: hidden");
}

// The cast picks the tool that fits the network. The last branch answers for a network that is
// neither type, such as the editor one in the MAX slot.
void AdTestScript::OpenDebugger(Slot slot) {
    IAdNetwork* network = Network(slot);
    if (auto* max = dynamic_cast<MaxAdNetwork*>(network)) {
        max->ShowMediationDebugger();
        SetStatus("MAX mediation debugger: open");
    } else if (auto* admob = dynamic_cast<AdmobAdNetwork*>(network)) {
        admob->OpenAdInspector();
        SetStatus("AdMob ad inspector: open");
    } else {
        SetStatus("the editor network has no debugger");
    }
}

// Turns the screen off for good: shown_ stops Update, and clearing the setting keeps a script that
// wakes later from opening it again.
void AdTestScript::Continue() {
    shown_ = false;
    Services::Current().adTestScreen = false;
    // Banners and MRECs stay up until hidden, so both slots are cleared before the game goes on.
    for (Slot slot : {Slot::Max, Slot::Admob}) {
        Network(slot)->HideBanner();
        Network(slot)->HideMRec();
    }
    if (engine::GameObject* layer = m_Layer.Get())
        layer->SetActive(false);
    // Enabled last, once the ads and the layer are out of the way.
    if (LoadingStage* stage = heldStage_.Get())
        stage->SetEnabled(true);
}

void AdTestScript::Update() {
    if (!shown_)
        return;
    // Covers a rewarded ad that left the screen without its callback having run. With MAX pending
    // and nothing showing, the status becomes "MAX rewarded test_rv: ended without the reward". A
    // callback that still comes later overwrites it.
    if (rewardedPending_ && !Network(*rewardedPending_)->IsShowingFullScreen()) {
        SetStatus(std::string(Name(*rewardedPending_)) + " rewarded " + kRewardedPlacement +
                  ": ended without the reward");
        rewardedPending_.reset();
    }
    const AdsManager& ads = AdsManager::Instance();
    for (Slot slot : {Slot::Max, Slot::Admob}) {
        engine::ui::Label* label = (slot == Slot::Max ? maxState_ : admobState_).Get();
        IAdNetwork* network = Network(slot);
        if (!label || !network)
            continue;
        // Read from the SDK: a network's own queries may start loads or log as they answer.
        const SimulatedAdSdk* sdk = network->StandInSdk();
        std::string text;
        // The order matters: availability is tested first, then whether there is an SDK at all,
        // and only then is `sdk` used. A started SDK with just an interstitial ready gives "inter
        // yes  rv no  mrec no".
        if (slot == Slot::Max && !ads.isMaxAvailable)
            text = "not started on this device";
        else if (!sdk)
            text = "editor network: always has ads";
        else if (!sdk->Initialized())
            text = "starting";
        else
            text = std::string("inter ") + Yes(sdk->IsLoaded(AdFormat::Interstitial)) + "  rv " +
                   Yes(sdk->IsLoaded(AdFormat::Rewarded)) + "  mrec " +
                   Yes(sdk->IsLoaded(AdFormat::MREC));
        // Runs each frame, so the label is written only when its text differs.
        if (label->text != text)
            label->text = text;
    }
}

namespace {
// Constructed at program start, which registers the component under its name; m_Layer is filled
// from the field of the same name, and Awake finds the labels and buttons beneath it.
const engine::ComponentRegistration<AdTestScript> registration(
    "AdTestScript", [](AdTestScript& script, const engine::FieldReader& fields) {
        fields.Link("m_Layer", script.m_Layer);
    });
}  // namespace
