/*
 * Carries remote values from the service into the RemoteConfig holder and the plain preferences.
 * Initialisation fills the holder from the stored copies, then chains defaults, settings and a
 * fetch, each started by the callback of the one before. A fetch that succeeds is activated, and
 * values with no stored copy yet are checked, stored and put in the holder; one that fails takes
 * the controller's own failure path. The presence of a local key is the shared state that decides
 * whether a value may still be taken. The object must be owned by a shared_ptr, because the
 * callbacks keep it alive through shared_from_this.
 */
#include "monetization/remoteconfig/RemoteConfigSteps.h"

#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "kit/database/DatabaseManager.h"
#include "kit/utils/Utility.h"
#include "monetization/remoteconfig/RemoteConfig.h"
#include "monetization/remoteconfig/RemoteConfigClient.h"

namespace {

using Kind = RemoteConfigKey::Kind;

engine::Preferences& Local() {
    return engine::Preferences::Current();
}

// A default in this controller's column is what marks a key as handled. Code that dereferences
// Default relies on this test having passed.
bool Handles(const RemoteConfigKey& key, LoadingVariant variant) {
    return key.Default(variant).has_value();
}

// "2026-12-24 17:05:09 UTC".
std::string Utc(engine::DateTime time) {
    // Ticks are counted from the Unix epoch and divided as whole numbers, so a fraction of a
    // second is dropped.
    const std::time_t seconds = static_cast<std::time_t>(
        (time.UtcTicks() - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerSecond);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// A switch is stored as "true" or "false", the text form in which StoredText and BooleanValue
// later read it.
void WriteSeed(const RemoteConfigKey& key, const ConfigDefault& seed) {
    if (const auto* number = std::get_if<int64_t>(&seed))
        Local().SetInt(std::string_view(key.localKey), static_cast<int32_t>(*number));
    else
        Local().SetString(std::string_view(key.localKey), ConfigDefaultText(seed));
}

// A stored local copy as a text: numbers are stored as numbers, the rest as texts.
std::string StoredText(const RemoteConfigKey& key) {
    const std::string_view name(key.localKey);
    if (key.kind == RemoteConfigKey::Kind::Integer)
        return std::to_string(Local().GetInt(name, 0));
    return Local().GetString(name, "");
}

// A value as the log quotes it: a megabyte of text is cut short.
std::string Shortened(const std::string& text) {
    constexpr size_t kQuoted = 80;
    // Counted in bytes: a text of 200 is quoted as its first 80 and three dots.
    return text.size() <= kQuoted ? text : text.substr(0, kQuoted) + "...";
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void RemoteConfigSteps::InitializeRemoteConfig() {
    // Starting from an empty map matters on a second call, as emplace would not replace an entry
    // already there.
    defaults.clear();
    for (const RemoteConfigKey& key : RemoteConfigKeys())
        if (Handles(key, variant_))
            defaults.emplace(key.remoteKey, *key.Default(variant_));

    if (!VeskKit::Utils::Utility::IsInternetAvailable()) {
        for (const RemoteConfigKey& key : RemoteConfigKeys()) {
            const auto& seed = key.Seed(variant_);
            // Only absent keys are seeded, so a value taken earlier survives an offline start. A
            // seeded key counts as stored from then on, and ApplyFetchedRemoteConfig will pass
            // over it.
            if (seed && !Local().HasKey(std::string_view(key.localKey)))
                WriteSeed(key, *seed);
        }
    }
    // Runs before the fetch is started, so the holder already has the stored values while the
    // answer is awaited.
    LoadLocalConfigs();

    IRemoteConfig& service = Firebase::Current().DefaultInstance();
    service.SetDefaultsAsync(defaults, [self = shared_from_this()] {
        engine::Log::Info("RemoteConfig configured and ready!");
        self->firebaseInitialized = true;
        IRemoteConfig& config = Firebase::Current().DefaultInstance();
        // A timeout of 5000 ms and no minimum interval between fetches. The fetch waits for this
        // callback so that it runs under these settings.
        config.SetConfigSettingsAsync({5000, 0}, [self] {
            Firebase::Current().DefaultInstance().FetchAsync(
                0.0, [self](FetchTask task) { self->FetchComplete(task); });
        });
    });
}

void RemoteConfigSteps::LoadLocalConfigs() {
    // Read outside the loop and without a presence test, so the group becomes empty when none is
    // stored, unlike the fields below, which keep what they have.
    RemoteConfig::ab_test_group = Local().GetString(std::string_view("GroupNameKey"), "");
    for (const RemoteConfigKey& key : RemoteConfigKeys()) {
        // A value never taken (the first fetch failed) keeps what the holder has: read as 0 a
        // number would offer the boss level at level 0 and pace interstitials 0 s apart.
        if (!Handles(key, variant_) || !Local().HasKey(std::string_view(key.localKey)))
            continue;
        // The stored switch wins on every start after the one that took it; without this
        // read-back the built-in true would hold whatever value the install took.
        const std::string stored = StoredText(key);
        // The reads below dereference LongValue and BooleanValue without a test of their own, so a
        // text that cannot be read must be turned away here.
        if (const std::string refusal = key.Refusal(stored); !refusal.empty()) {
            // Only the holder gets the shipped value. The stored one stays as it is, so the same
            // error is logged at the next load.
            TakeShipped(key, std::string("the stored \"") + key.localKey + "\" is \"" +
                                 Shortened(stored) + "\", not " + refusal);
            continue;
        }
        // The pointer type held in the key's row picks the conversion and the holder field to
        // write.
        if (auto* number = std::get_if<int32_t*>(&key.field))
            **number = static_cast<int32_t>(*ConfigValue(stored).LongValue());
        else if (auto* text = std::get_if<std::string*>(&key.field))
            **text = stored;
        else if (auto* flag = std::get_if<bool*>(&key.field))
            **flag = *ConfigValue(stored).BooleanValue();
    }
    std::string summary = "RC: InterDelay " + std::to_string(RemoteConfig::interstitialAdDelay) +
                          ", QuickInterDelay " +
                          std::to_string(RemoteConfig::interstitialQuickAdDelay) +
                          ", Start level " + std::to_string(RemoteConfig::ad_start_level) +
                          ", Enable AppOpen " + BoolText(RemoteConfig::enableappopen) +
                          ", Require Internet " +
                          BoolText(RemoteConfig::requireInternetAvailability) +
                          ", Multiplier Level " +
                          std::to_string(RemoteConfig::multiplier_start_level) +
                          ", Boss Offer Start Level " +
                          std::to_string(RemoteConfig::boss_level_offer_start);
    // The threshold is logged for this controller alone.
    if (variant_ == LoadingVariant::LoadingController)
        summary += ", Admob Only Threshold " + std::to_string(RemoteConfig::admob_only_memory);
    engine::Log::Info(summary);
}

void RemoteConfigSteps::FetchComplete(FetchTask task) {
    // The task's flags choose only the log line; what happens next depends on the service's
    // LastFetchStatus.
    if (task.IsCanceled)
        engine::Log::Info("Fetch canceled.");
    else if (task.IsFaulted)
        engine::Log::Info("Fetch encountered an error.");
    else if (task.IsCompleted)
        engine::Log::Info("Fetch completed successfully!");

    IRemoteConfig& service = Firebase::Current().DefaultInstance();
    const ConfigInfo& info = service.Info();
    switch (info.LastFetchStatus) {
        case FetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            // Returns without applying anything or ending loading.
            return;
        case FetchStatus::Failure:
            if (info.LastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + Utc(info.ThrottledEndTime));
            else if (info.LastFetchFailureReason == FetchFailureReason::Error)
                engine::Log::Info("Fetch failed for unknown reason");
            // Logged in addition to the reason above. An Invalid reason has no line of its own, so
            // this may be the only trace of it.
            if (!info.failureMessage.empty())
                engine::Log::Warning("RemoteConfig: " + info.failureMessage);
            ApplySavedRemoteConfig();
            return;
        case FetchStatus::Success:
            // GetValue answers with activated values, so reading them has to wait for this
            // callback.
            service.ActivateAsync([self = shared_from_this()] {
                engine::Log::Info(
                    "Remote data loaded and ready (last fetch time " +
                    Utc(Firebase::Current().DefaultInstance().Info().FetchTime) + ").");
                self->ApplyFetchedRemoteConfig();
            });
            return;
    }
}

void RemoteConfigSteps::ApplyFetchedRemoteConfig() {
    const IRemoteConfig& service = Firebase::Current().DefaultInstance();
    std::vector<std::pair<const RemoteConfigKey*, std::string>> refused;
    for (const RemoteConfigKey& key : RemoteConfigKeys()) {
        // A key that already has a local copy is passed over, whether the copy came from an
        // earlier fetch or an offline seed.
        if (!Handles(key, variant_) || Local().HasKey(std::string_view(key.localKey)))
            continue;
        // A key the document lacks gives its in-app default. That is stored like a fetched value,
        // so a remote value added later is not taken by this install.
        const ConfigValue value = service.GetValue(key.remoteKey);
        if (const std::string refusal = key.Refusal(value.StringValue()); !refusal.empty()) {
            // Not stored, so a mended value is taken at a later start.
            refused.emplace_back(&key, std::string("\"") + key.remoteKey + "\" is \"" +
                                           Shortened(value.StringValue()) + "\", not " + refusal);
            continue;
        }
        if (auto* number = std::get_if<int32_t*>(&key.field)) {
            **number = static_cast<int32_t>(*value.LongValue());
            // Once stored, the key is skipped by later fetches.
            Local().SetInt(std::string_view(key.localKey), **number);
        } else if (auto* text = std::get_if<std::string*>(&key.field)) {
            **text = value.StringValue();
            Local().SetString(std::string_view(key.localKey), value.StringValue());
        } else if (auto* flag = std::get_if<bool*>(&key.field)) {
            **flag = *value.BooleanValue();
            // The switch keeps the spelling it came with: "YES" is stored as "YES" and read back
            // through BooleanValue.
            Local().SetString(std::string_view(key.localKey), value.StringValue());
        }
    }
    LoadLocalConfigs();
    // Follows the reload because LoadLocalConfigs empties the group when none is stored, which
    // would wipe a shipped group put in the holder earlier.
    for (const auto& [key, problem] : refused)
        TakeShipped(*key, problem);
    // Comes last, so whatever follows loading finds the holder complete.
    EndLoading();
}

void RemoteConfigSteps::TakeShipped(const RemoteConfigKey& key, const std::string& problem) {
    // Callers pass only keys that Handles accepts, so the default is present. Its type must match
    // the field, as std::get throws on another one.
    const ConfigDefault& shipped = *key.Default(variant_);
    if (auto* number = std::get_if<int32_t*>(&key.field))
        **number = static_cast<int32_t>(std::get<int64_t>(shipped));
    else if (auto* text = std::get_if<std::string*>(&key.field))
        **text = ConfigDefaultText(shipped);
    else if (auto* flag = std::get_if<bool*>(&key.field))
        **flag = std::get<bool>(shipped);
    engine::Log::Error("RemoteConfig: " + problem + "; the shipped " + ConfigDefaultText(shipped) +
                       " is used");
}

void RemoteConfigSteps::ApplySavedRemoteConfig() {
    // This controller goes on with what the holder has from LoadLocalConfigs and must end loading
    // itself, or a failed fetch would leave it waiting.
    if (variant_ == LoadingVariant::LoadingController) {
        EndLoading();
        return;
    }
    using VeskKit::Database::DatabaseManager;
    // The flag lets the default group be written once; later failures find it set and leave the
    // stored group alone. The holder is not changed here.
    if (!DatabaseManager::GetBool(HasAppliedFetchedRemoteConfigKey, false)) {
        DatabaseManager::SetString(AbTestingGroupKey, RC_LocalDefaultGroupName);
        DatabaseManager::SetBool(HasAppliedFetchedRemoteConfigKey, true);
    }
}

void RemoteConfigSteps::EndLoading() {
    // LoadingViewController passes no callback, and calling an empty std::function would throw.
    if (endLoading_)
        endLoading_();
}
