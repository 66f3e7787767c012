#pragma once
// What the game asks of the remote configuration service, in the shape of Firebase Remote
// Config: in-app defaults, settings, a fetch, activation of what was fetched, values by key and
// the last fetch's status. Every answer arrives later, on the main thread.
// RemoteConfigClient.h is the stand-in that fetches a JSON document over HTTP or from a file.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/DateTime.h"

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
const char* FetchStatusName(FetchStatus status);

struct ConfigSettings {
    uint64_t FetchTimeoutInMilliseconds = 5000;
    uint64_t MinimumFetchIntervalInMilliseconds = 0;
};

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime ThrottledEndTime;
    engine::DateTime FetchTime;
    std::string failureMessage;  // what went wrong, for the log
};

// How a fetch task ended.
struct FetchTask {
    bool IsCanceled = false;
    bool IsFaulted = false;
    bool IsCompleted = false;
};

// One value as the service holds it: the text it was given, read as a text, a whole number or a
// switch. A text that is not a number or a switch reads as nothing, so the caller can say so.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}
    const std::string& StringValue() const { return text_; }
    std::optional<int64_t> LongValue() const;
    // "true", "t", "yes", "y", "on", "1" and "false", "f", "no", "n", "off", "0", "" in any case.
    std::optional<bool> BooleanValue() const;

private:
    std::string text_;
};

using ConfigDefault = std::variant<int64_t, std::string, bool>;
std::string ConfigDefaultText(const ConfigDefault& value);

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                                  std::function<void()> done) = 0;
    virtual void SetConfigSettingsAsync(ConfigSettings settings, std::function<void()> done) = 0;
    // Zero cache expiration: always fetch.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTask)> done) = 0;
    virtual void ActivateAsync(std::function<void()> done) = 0;
    // The activated value of `key`, else its default, else an empty text.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual const ConfigInfo& Info() const = 0;
};
