/*
 * Plays out an ad SDK's work for each format: a load draws a latency, waits on a delayed call,
 * then draws its outcome and records it before calling back. A full-screen show uses up the loaded
 * flag and opens a test card, kept by handle; a strip goes up at once or waits in the format's
 * state for a load that fills. The delayed calls capture this object and are linked to the owner,
 * so the object must live as long as calls are pending.
 */
#include "monetization/ads/SimulatedAdSdk.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "kit/utils/Utility.h"
#include "monetization/services/ServiceSettings.h"

SimulatedAdSdk::SimulatedAdSdk(std::string vendor, engine::Component& owner,
                               AdNetworkSettings& settings, uint32_t seed)
    : vendor_(std::move(vendor)), owner_(owner), settings_(settings), random_(seed) {}

bool SimulatedAdSdk::Chance(double share) {
    // Shares at or beyond the ends are decided without a draw, so they leave the seeded sequence
    // untouched. In between, a share of 0.25 is true for a draw of 0.1 and false for 0.6.
    if (share <= 0.0)
        return false;
    if (share >= 1.0)
        return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < share;
}

void SimulatedAdSdk::Initialize(float seconds, std::function<void()> done) {
    engine::Tweens::DelayedCall(seconds,
                                [this, done = std::move(done)] {
                                    initialized_ = true;
                                    if (done)
                                        done();
                                })
        .SetUpdate(engine::UpdateType::Real)
        .SetLink(owner_);
}

void SimulatedAdSdk::Load(AdFormat format,
                          std::function<void(LoadResult, const std::string&)> done) {
    FormatState& state = State(format);
    // The callback given with a repeated request is dropped; the first caller's is the one
    // answered.
    if (state.loading.IsActive())
        return;
    ++state.loadsStarted;
    state.loadState = "loading";
    const AdFormatSimulation& simulation = settings_.Simulation(format);
    // The distribution needs its lower bound no greater than its upper one: a minimum of 2 with a
    // maximum of 1 becomes 2 to 2.
    const float latency = std::uniform_real_distribution<float>(
        simulation.latencyMin, std::max(simulation.latencyMin, simulation.latencyMax))(random_);
    state.loading =
        engine::Tweens::DelayedCall(latency, [this, format, done = std::move(done)] {
            // Read again here, so settings changed during the wait decide the outcome. Failure is
            // drawn before fill: with failure 0.1 and fill 0.8, a load fills in 0.9 × 0.8 = 72% of
            // cases.
            const AdFormatSimulation& now = settings_.Simulation(format);
            LoadResult result = LoadResult::Loaded;
            std::string reason;
            if (!VeskKit::Utils::Utility::IsInternetAvailable()) {
                result = LoadResult::Error;
                reason = "Network error: the device is offline";
            } else if (Chance(now.failure)) {
                result = LoadResult::Error;
                reason = "Internal error";
            } else if (!Chance(now.fill)) {
                result = LoadResult::NoFill;
                reason = "No fill";
            }
            FormatState& loaded = State(format);
            loaded.loaded = result == LoadResult::Loaded;
            loaded.loadState = result == LoadResult::Loaded   ? "loaded"
                               : result == LoadResult::NoFill ? "no fill"
                                                              : "failed: " + reason;
            if (loaded.loaded && loaded.stripWaiting) {
                // Taken out of the state first, so the waiting request is spent before its
                // callback runs.
                const auto paid = std::move(loaded.stripWaiting);
                loaded.stripWaiting = nullptr;
                PutUpStrip(format, paid);
            }
            if (done)
                done(result, reason);
        })
            .SetUpdate(engine::UpdateType::Real)
            .SetLink(owner_);
}

void SimulatedAdSdk::ShowFullScreen(AdFormat format, const std::string& placement,
                                    ShowAnswers answers) {
    FormatState& state = State(format);
    const bool ready = state.loaded;
    state.loaded = false;
    state.loadState = "shown";
    // The display failure is drawn last, only for an ad that could otherwise show.
    if (!ready || IsShowingFullScreen() || Chance(settings_.Simulation(format).displayFailure)) {
        if (answers.displayFailed)
            answers.displayFailed();
        return;
    }
    const Services& services = Services::Current();
    TestAdCard& card = ShowTestAd(format, vendor_, placement, services.settings.testAdSeconds,
                                  services.settings.viewer, &owner_.transform());
    card_ = &card;
    if (answers.paid)
        answers.paid(settings_.Simulation(format).valueMicros);
    card.onClosed = std::move(answers.closed);
}

void SimulatedAdSdk::ShowStrip(AdFormat format, std::function<void(int64_t)> paid) {
    FormatState& state = State(format);
    if (state.strip.Get())
        return;
    if (!state.loaded) {
        // A non-empty function also marks that a strip is waiting, so a missing callback is
        // replaced by one that does nothing.
        state.stripWaiting = paid ? std::move(paid) : [](int64_t) {};
        return;
    }
    PutUpStrip(format, paid);
}

void SimulatedAdSdk::PutUpStrip(AdFormat format, const std::function<void(int64_t)>& paid) {
    State(format).strip = &ShowTestStrip(format, vendor_, &owner_.transform());
    if (paid)
        paid(settings_.Simulation(format).valueMicros);
}

void SimulatedAdSdk::HideStrip(AdFormat format) {
    FormatState& state = State(format);
    // Without this, a load still running would put the strip up after it was hidden.
    state.stripWaiting = nullptr;
    engine::Destroy(state.strip.Get());
    state.strip = nullptr;
}
