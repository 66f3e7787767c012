#include "monetization/remoteconfig/RemoteConfigKeys.h"

#include "monetization/remoteconfig/RemoteConfig.h"

namespace {

using Kind = RemoteConfigKey::Kind;
using D = ConfigDefault;

std::optional<D> I(int64_t value) { return D(value); }
std::optional<D> T(const char* value) { return D(std::string(value)); }
std::optional<D> B(bool value) { return D(value); }

}  // namespace

const std::array<RemoteConfigKey, 9>& RemoteConfigKeys() {
    // LoadingController column first, LoadingViewController second.
    static const std::array<RemoteConfigKey, 9> keys = {{
        {"ad_delay", "interstitialAdDelay", Kind::Integer, {I(60), I(60)}, {I(60), I(60)},
         &RemoteConfig::interstitialAdDelay},
        {"qck_ad_delay", "QuickInterstitialAdDelay", Kind::Integer, {I(60), I(60)},
         {I(60), I(60)}, &RemoteConfig::interstitialQuickAdDelay},
        {"ab_test_group", "GroupNameKey", Kind::Text, {T("local_default"), T("local_default")},
         {T("local_default"), T("local_default")}, &RemoteConfig::ab_test_group},
        {"ad_start_level", "QuickAdStartLevel", Kind::Integer, {I(5), I(5)}, {I(5), I(5)},
         &RemoteConfig::ad_start_level},
        {"enable_appopen", "AppOpenAdKey", Kind::Switch, {B(false), B(true)},
         {T("true"), T("true")}, &RemoteConfig::enableappopen},
        {"require_internet", "RequireInternet", Kind::Switch, {B(true), B(false)},
         {T("true"), T("false")}, &RemoteConfig::requireInternetAvailability},
        {"multiplier_start_level", "MultiplierStartLevel", Kind::Integer, {I(4), I(15)},
         {I(4), I(15)}, &RemoteConfig::multiplier_start_level},
        {"boss_offer_start_level", "BossOfferStartLevel", Kind::Integer, {I(15), I(5)},
         {I(15), I(5)}, &RemoteConfig::boss_level_offer_start},
        {"admob_only_ram", "AdmobOnlyRam", Kind::Integer, {I(400), std::nullopt},
         {I(400), std::nullopt}, &RemoteConfig::admob_only_memory},
    }};
    return keys;
}
