#pragma once
// The stand-in of the remote configuration service: it fetches one JSON document of values by key
// (`{"ad_delay": 30, "ab_test_group": "B", "enable_appopen": false}`) from the configured
// address, an http:// URL (cpp-httplib, on a worker) or a file path (relative paths are in the
// assets folder, so the shipped document serves a fresh checkout with no server). The fetch is
// cut at the settings' time-out on the game's real-time clock, whatever the worker is doing; a
// late answer is dropped. An HTTP 429 reads as throttled until its Retry-After.
//
// Firebase is the engine system that holds the default instance and answers the dependency
// check: available when remote configuration has an address.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "monetization/remoteconfig/RemoteConfigService.h"
#include "monetization/remoteconfig/RemoteDocument.h"

class RemoteConfigClient final : public IRemoteConfig {
public:
    void SetDefaultsAsync(std::map<std::string, ConfigDefault> defaults,
                          std::function<void()> done) override;
    void SetConfigSettingsAsync(ConfigSettings settings, std::function<void()> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTask)> done) override;
    void ActivateAsync(std::function<void()> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    const ConfigInfo& Info() const override { return info_; }

private:
    struct Fetch;
    void Finish(Fetch& fetch, RemoteDocument document);

    std::map<std::string, ConfigDefault> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    ConfigSettings settings_;
    ConfigInfo info_;
};

class Firebase final : public engine::EngineSystem {
public:
    Firebase();
    // Answers on a later frame.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    IRemoteConfig& DefaultInstance() { return *remoteConfig_; }

    static Firebase& Current() { return engine::Engine::Current().System<Firebase>(); }

private:
    std::unique_ptr<IRemoteConfig> remoteConfig_;
};
