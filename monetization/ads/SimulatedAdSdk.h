#pragma once
// The stand-in of a vendor's advertising SDK, behaving as one does for the game: initialisation
// and loads answer later (after their latency, in real time), loads fill, come back empty or fail
// as the network's settings say (offline, every request fails), full-screen ads show a test ad a
// player can see and close, strips show along the bottom, and every impression pays its value.
// Answers come on the main thread. MaxAdNetwork and AdmobAdNetwork each drive one.

#include <array>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "monetization/ads/AdFormat.h"
#include "monetization/ads/TestAdOverlay.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

struct AdNetworkSettings;

class SimulatedAdSdk {
public:
    enum class LoadResult { Loaded, NoFill, Error };

    struct ShowAnswers {
        std::function<void()> displayFailed;
        std::function<void(int64_t valueMicros)> paid;
        std::function<void(bool watched)> closed;
    };

    // `owner` holds the ads on screen and ends every pending answer when it goes.
    SimulatedAdSdk(std::string vendor, engine::Component& owner, AdNetworkSettings& settings,
                   uint32_t seed);

    const std::string& Vendor() const { return vendor_; }
    AdNetworkSettings& Settings() const { return settings_; }

    void Initialize(float seconds, std::function<void()> done);
    bool Initialized() const { return initialized_; }

    // One load of `format` at a time: a load asked for while one runs is the same load.
    void Load(AdFormat format, std::function<void(LoadResult, const std::string& reason)> done);
    bool IsLoaded(AdFormat format) const { return State(format).loaded; }
    // Loads of `format` asked of the SDK so far (a load already running not counted again).
    int LoadsStarted(AdFormat format) const { return State(format).loadsStarted; }
    // Drops a loaded ad (an expired app-open ad).
    void Discard(AdFormat format) {
        State(format).loaded = false;
        State(format).loadState = "dropped";
    }
    // What the last load of `format` came to, as the SDK's debugging tools show it: "not
    // requested", "loading", "loaded", "no fill" or "failed: <reason>".
    const std::string& LoadState(AdFormat format) const { return State(format).loadState; }

    // Shows the loaded full-screen ad of `format`; it is used up whatever happens. Without one
    // loaded (or while another is up) the show fails to display.
    void ShowFullScreen(AdFormat format, const std::string& placement, ShowAnswers answers);
    bool IsShowingFullScreen() const { return card_.Get() != nullptr; }

    // Banner and MREC strips; showing one counts an impression and pays. A strip asked to show
    // before its ad has loaded appears (and pays) when the load fills, as an SDK's ad view does.
    void ShowStrip(AdFormat format, std::function<void(int64_t valueMicros)> paid);
    void HideStrip(AdFormat format);
    bool IsStripShown(AdFormat format) const { return State(format).strip.Get() != nullptr; }

private:
    struct FormatState {
        bool loaded = false;
        int loadsStarted = 0;
        std::string loadState = "not requested";
        engine::Tween loading;
        engine::Handle<engine::GameObject> strip;
        // Asked to show before the ad was there: shown when a load fills.
        std::function<void(int64_t)> stripWaiting;
    };
    FormatState& State(AdFormat format) { return formats_[static_cast<size_t>(format)]; }
    const FormatState& State(AdFormat format) const {
        return formats_[static_cast<size_t>(format)];
    }
    bool Chance(double share);
    void PutUpStrip(AdFormat format, const std::function<void(int64_t)>& paid);

    std::string vendor_;
    engine::Component& owner_;
    AdNetworkSettings& settings_;
    std::array<FormatState, 5> formats_;
    engine::Handle<TestAdCard> card_;
    bool initialized_ = false;
    std::mt19937 random_;
};
