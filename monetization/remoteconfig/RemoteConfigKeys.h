#pragma once
// The remote values the game takes, one row each in the order the loading stage handles them:
// the remote key, the local copy's key in the plain preferences and its form, the in-app default
// and the offline seed of each loading controller, the holder field it fills, and what a value
// must be for the game to take it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "monetization/remoteconfig/RemoteConfigService.h"

// Which loading controller runs the steps (each has its own defaults and seeds).
enum class LoadingVariant { LoadingController, LoadingViewController };

struct RemoteConfigKey {
    enum class Kind { Integer, Text, Switch };  // a switch is kept as its text

    const char* remoteKey;
    const char* localKey;
    Kind kind;
    // Defaults and offline seeds by LoadingVariant; nothing where that controller skips the key.
    std::optional<ConfigDefault> defaults[2];
    std::optional<ConfigDefault> seeds[2];
    std::variant<int32_t*, std::string*, bool*> field;
    // What the game can use: a whole number's bounds, or a text's length in characters. A value
    // outside them is as damaged as one of the wrong kind (a negative delay, a start level past
    // every level, a group name of a megabyte).
    int64_t least = 0;
    int64_t most = 0;

    // Why `text` cannot be this key's value ("a whole number from 0 to 86400"), or empty when
    // it can. An empty text is refused for every kind: the service gives one only for a key
    // the document spells with nothing in it.
    std::string Refusal(const std::string& text) const;

    const std::optional<ConfigDefault>& Default(LoadingVariant v) const {
        return defaults[static_cast<int>(v)];
    }
    const std::optional<ConfigDefault>& Seed(LoadingVariant v) const {
        return seeds[static_cast<int>(v)];
    }
};

const std::array<RemoteConfigKey, 9>& RemoteConfigKeys();

inline constexpr const char* RC_LocalDefaultGroupName = "local_default";
// Store entries written by LoadingViewController's failure path.
inline constexpr const char* HasAppliedFetchedRemoteConfigKey = "HasAppliedFetchedRemoteConfig";
inline constexpr const char* AbTestingGroupKey = "ab_testing_group";
