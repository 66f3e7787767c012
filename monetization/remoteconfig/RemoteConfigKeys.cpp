/*
 * Holds the table of remote configuration keys and the check a text must pass to be accepted for
 * one of them. Each row ties a key to its kind, its defaults, the RemoteConfig value it belongs to
 * and, where needed, its bounds. Refusal works from the row's own kind and bounds and returns an
 * empty text for an acceptable value, otherwise a description of what was expected.
 */
#include "monetization/remoteconfig/RemoteConfigKeys.h"

#include <algorithm>

#include "monetization/remoteconfig/RemoteConfig.h"

namespace {

using Kind = RemoteConfigKey::Kind;
using D = ConfigDefault;

// These three helpers give optionals, so that a cell of the table can also be std::nullopt where a
// column has no default.
std::optional<D> I(int64_t value) { return D(value); }
// Made a std::string first, because a bare character pointer would also convert to bool.
std::optional<D> T(const char* value) { return D(std::string(value)); }
std::optional<D> B(bool value) { return D(value); }

// Seconds between interstitials: up to a day. Level indices: far past the last level, which
// switches an offer off. Memory in MB: up to a terabyte.
constexpr int64_t kDay = 86400;
constexpr int64_t kLevels = 100000;
constexpr int64_t kMegabytes = 1 << 20;
constexpr int64_t kGroupLength = 64;

}  // namespace

std::string RemoteConfigKey::Refusal(const std::string& text) const {
    const ConfigValue value(text);
    switch (kind) {
        case Kind::Integer: {
            const auto whole = value.LongValue();
            // Both bounds are allowed: for "ad_delay" 0 and 86400 pass, while -1 and 86401 are
            // refused.
            if (!whole || *whole < least || *whole > most)
                return "a whole number from " + std::to_string(least) + " to " +
                       std::to_string(most);
            return {};
        }
        case Kind::Switch:
            // Empty text is refused here whatever BooleanValue makes of it.
            if (text.empty() || !value.BooleanValue())
                return "true or false";
            return {};
        case Kind::Text: {
            const bool printable = std::all_of(text.begin(), text.end(), [](char c) {
                // Where char is signed, bytes from 0x80 up are negative and would fail the
                // comparison; the cast lets UTF-8 text through.
                return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
            });
            // Counts bytes, not letters: with a limit of 64, a text of two-byte characters may
            // have 32 of them. Made signed to match the bounds.
            const auto length = static_cast<int64_t>(text.size());
            if (!printable || length < least || length > most)
                return "a text of " + std::to_string(least) + " to " + std::to_string(most) +
                       " printable characters";
            return {};
        }
    }
    return {};
}

// Built on the first call and kept for the rest of the run, so references to its rows stay valid.
// The switch rows give no bounds, as Refusal does not look at them for that kind.
const std::array<RemoteConfigKey, 9>& RemoteConfigKeys() {
    // LoadingController column first, LoadingViewController second.
    static const std::array<RemoteConfigKey, 9> keys = {{
        {"ad_delay", "interstitialAdDelay", Kind::Integer, {I(60), I(60)}, {I(60), I(60)},
         &RemoteConfig::interstitialAdDelay, 0, kDay},
        {"qck_ad_delay", "QuickInterstitialAdDelay", Kind::Integer, {I(60), I(60)}, {I(60), I(60)},
         &RemoteConfig::interstitialQuickAdDelay, 0, kDay},
        {"ab_test_group", "GroupNameKey", Kind::Text, {T("local_default"), T("local_default")},
         {T("local_default"), T("local_default")}, &RemoteConfig::ab_test_group, 1, kGroupLength},
        {"ad_start_level", "QuickAdStartLevel", Kind::Integer, {I(5), I(5)}, {I(5), I(5)},
         &RemoteConfig::ad_start_level, 0, kLevels},
        {"enable_appopen", "AppOpenAdKey", Kind::Switch, {B(false), B(true)},
         {T("true"), T("true")}, &RemoteConfig::enableappopen},
        {"require_internet", "RequireInternet", Kind::Switch, {B(true), B(false)},
         {T("true"), T("false")}, &RemoteConfig::requireInternetAvailability},
        {"multiplier_start_level", "MultiplierStartLevel", Kind::Integer, {I(4), I(15)},
         {I(4), I(15)}, &RemoteConfig::multiplier_start_level, 0, kLevels},
        {"boss_offer_start_level", "BossOfferStartLevel", Kind::Integer, {I(15), I(5)},
         {I(15), I(5)}, &RemoteConfig::boss_level_offer_start, 0, kLevels},
        {"admob_only_ram", "AdmobOnlyRam", Kind::Integer, {I(400), std::nullopt},
         {I(400), std::nullopt}, &RemoteConfig::admob_only_memory, 0, kMegabytes},
    }};
    return keys;
}
