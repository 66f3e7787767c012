/*
 * Turns each game event into calls on the service managers, with names and parameters spelled per
 * service. Level operations all pass through one helper that sends four reports; ad operations
 * spell out their own calls and put the ad network only into the GameAnalytics name. No state is
 * held here: the once-per-install markers live in the preferences, and the watch counts behind the
 * AppsFlyer milestones are advanced by that manager. Event names are plain strings that differ
 * between services, so a change to one does not carry over to the others.
 */
#include "monetization/analytics/AnalyticsManager.h"

#include <ctime>

#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "monetization/analytics/AppsFlyerManager.h"
#include "monetization/analytics/ByteBrewAnalyticsManager.h"
#include "monetization/analytics/FirebaseAnalyticsManager.h"
#include "monetization/analytics/GAManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"

namespace {

using ByteBrew = ByteBrewAnalyticsManager;
using AppsFlyer = AppsFlyerManager;

std::string Name(AdNetwork network) {
    return std::string(AdNetworkName(network));
}
// Level 7 gives "level_7", the last part of the design event and, for completed and failed levels,
// the name of the progression.
std::string Level(int level) {
    return "level_" + std::to_string(level);
}
// Parameters are texts, so level 7 travels as "7".
std::map<std::string, std::string> LevelParameter(int level) {
    return {{"level", std::to_string(level)}};
}

// The local calendar date of the game's "now".
std::tm LocalDate() {
    const engine::DateTime now = engine::WallClock::Now();
    // Ticks since the Unix epoch become whole seconds; the division drops any fraction.
    const std::time_t seconds = static_cast<std::time_t>(
        (now.UtcTicks() - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerSecond);
    std::tm local{};
    // The device's time zone decides the date, so one instant can fall on different days in two
    // zones. The reentrant form fills our own buffer instead of one shared by the process.
    localtime_r(&seconds, &local);
    return local;
}

// Writes `key` ("true") and answers true the first time it is asked on an install.
bool FirstTime(const char* key) {
    engine::Preferences& preferences = engine::Preferences::Current();
    // Only the key's presence counts, not the value stored under it.
    if (preferences.HasKey(std::string_view(key)))
        return false;
    // The mark is set before the caller sends, so a later call does not report the event again
    // even if this one gets lost.
    preferences.SetString(std::string_view(key), "true");
    return true;
}

// A level operation: GameAnalytics' design and progression, then ByteBrew's progression and
// custom event.
void LevelEvent(const std::string& design, int level, const char* gaStatus, bool gaLevelsParts,
                const char* byteBrewType, const std::string& stage, const std::string& custom) {
    // For a boss start at level 5 this sends "level_started_boss:level_5"; the progression is then
    // ("Start", "Levels", "level_", 5), and ByteBrew gets stage "level_boss_" with value 5 and the
    // custom event "level_started_boss".
    GAManager::Design(design + ":" + Level(level));
    // Starts pass "Levels" and "level_" as separate parts; completions and failures pass one name,
    // such as "level_5".
    if (gaLevelsParts)
        GAManager::Progression(gaStatus, "Levels", "level_", level);
    else
        GAManager::Progression(gaStatus, Level(level), level);
    ByteBrew::Progression(byteBrewType, "Levels", stage, level);
    ByteBrew::CustomEvent(custom, LevelParameter(level));
}

}  // namespace

void AnalyticsManager::SetUserPropertiesEvent(int level) {
    const std::tm date = LocalDate();
    // tm_year counts from 1900 and tm_yday from 0: 1 February 2025 arrives as 125 and 31 and is
    // sent as 2025 and 32.
    const int year = date.tm_year + 1900;
    const int day = date.tm_yday + 1;
    // The same four values go out twice: as texts on one event, then as user attributes, where
    // year, day and level are numbers.
    ByteBrew::CustomEvent("user_props", {{"install_year", std::to_string(year)},
                                         {"install_day", std::to_string(day)},
                                         {"config", RemoteConfig::ab_test_group},
                                         {"level", std::to_string(level)}});
    ByteBrew::Attribute("install_year", year);
    ByteBrew::Attribute("install_day", day);
    ByteBrew::Attribute("config", RemoteConfig::ab_test_group);
    ByteBrew::Attribute("level", level);
    // Repeated calls add no further first-launch events, because the stored markers hold them
    // back.
    LogFirstLaunchEvent();
}

void AnalyticsManager::LogFirstLaunchEvent() {
    // Each service has its own marker, so one that is already set does not hold back the other's
    // event.
    if (FirstTime(ByteBrew::FirstSessionKey))
        ByteBrew::CustomEvent("launch_first_time");
    if (FirstTime(GAManager::GaFirstSessionKey))
        GAManager::Design("first_session");
}

void AnalyticsManager::LogSessionStartEvent() {
    ByteBrew::CustomEvent("session_start");
}
void AnalyticsManager::LogSessionEndEvent() {
    ByteBrew::CustomEvent("session_end");
}

void AnalyticsManager::LogTutorialShownEvent() {
    GAManager::Design("tutorial_shown");
    ByteBrew::CustomEvent("tutorial_shown");
}
void AnalyticsManager::LogTutorialCompleteEvent(int moves) {
    // GameAnalytics gets the count inside the name, "tutorial_complete:moves_12" for 12 moves,
    // while ByteBrew gets a fixed name with "moves" as a parameter.
    GAManager::Design("tutorial_complete:moves_" + std::to_string(moves));
    ByteBrew::CustomEvent("tutorial_complete_", {{"moves", std::to_string(moves)}});
}

void AnalyticsManager::LogLevelStartEvent(int level) {
    LevelEvent("level_started", level, "Start", true, "started", "level_", "level_started");
}
void AnalyticsManager::LogLevelCompletedEvent(int level) {
    LevelEvent("level_completed", level, "Complete", false, "completed", "level_",
               "level_completed");
}
void AnalyticsManager::LogBossLevelStartEvent(int level) {
    // The GameAnalytics progression is the same as for an ordinary start; only the design event,
    // the ByteBrew stage and the custom event show that this is a boss level.
    LevelEvent("level_started_boss", level, "Start", true, "started", "level_boss_",
               "level_started_boss");
}
void AnalyticsManager::LogBossLevelCompletedEvent(int level) {
    LevelEvent("level_completed_boss", level, "Complete", false, "completed", "level_boss_",
               "level_completed_boss");
}
void AnalyticsManager::LogBossLevelFailedEvent(int level) {
    LevelEvent("level_failed_boss", level, "Fail", false, "failed", "level_boss_",
               "level_failed_boss");
}
void AnalyticsManager::LogChallengeLevelStartEvent(int level) {
    LevelEvent("level_started_challenge", level, "Start", true, "started", "level_challenge_",
               "level_started_challenge");
}
void AnalyticsManager::LogChallengeLevelCompletedEvent(int level) {
    LevelEvent("level_completed_challenge", level, "Complete", false, "completed",
               "level_challenge_", "level_completed_challenge");
}
void AnalyticsManager::LogChallengeLevelFailedEvent(int level) {
    LevelEvent("level_failed_challenge", level, "Fail", false, "failed", "level_challenge_",
               "level_failed_challenge");
}

// Interstitials: ByteBrew, AppsFlyer, then GameAnalytics.

void AnalyticsManager::LogInterstitialTriedEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_interstitial_tried");
    AppsFlyer::SendEvent("inter_tried");
    // The services use different stems for one event: "ads_interstitial_" for ByteBrew, "inter_"
    // for AppsFlyer and "ads_inter_" here.
    GAManager::Design("ads_inter_tried:" + Name(network));
}
void AnalyticsManager::LogInterstitialSuccessEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_interstitial_success");
    AppsFlyer::SendEvent("inter_success");
    GAManager::Design("ads_inter_success:" + Name(network));
}
void AnalyticsManager::LogInterstitialFailedEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_interstitial_failed");
    AppsFlyer::SendEvent("inter_failed");
    GAManager::Design("ads_inter_failed:" + Name(network));
}
void AnalyticsManager::LogInterstitialShownEvent(const std::string& placement,
                                                 AdNetwork network) {
    ByteBrew::CustomEvent("ads_interstitial_shown", {{"placement", placement}});
    AppsFlyer::SendEvent("inter_watched", {{"placement", placement}});
    // Separate from the event above: this raises the watch count and may add a milestone event, so
    // a second call for the same ad would shift the milestones.
    AppsFlyer::InterstitialWatched();
    // Unlike the tried, success and failed names, this one spells out "ads_interstitial_",
    // followed by the placement and then the network.
    GAManager::Design("ads_interstitial_shown:" + placement + ":" + Name(network));
    GAManager::AdEvent("Interstitial", placement);
}
void AnalyticsManager::LogInterVideoDisplayFailedEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_interstitial_display_failed");
    // A failed display leaves the watch count alone, so it brings no milestone nearer.
    AppsFlyer::SendEvent("inter_display_failed");
    GAManager::Design("ads_inter_display_failed:" + Name(network));
}

// Rewarded ads: ByteBrew, AppsFlyer, then GameAnalytics.

void AnalyticsManager::LogRewardedVideoTriedEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_rewarded_tried");
    AppsFlyer::SendEvent("rewarded_tried");
    GAManager::Design("ads_rewarded_tried:" + Name(network));
}
void AnalyticsManager::LogRewardedVideoSuccessEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_rewarded_success");
    AppsFlyer::SendEvent("rewarded_success");
    GAManager::Design("ads_rewarded_success:" + Name(network));
}
void AnalyticsManager::LogRewardedVideoFailedEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_rewarded_failed");
    AppsFlyer::SendEvent("rewarded_failed");
    GAManager::Design("ads_rewarded_failed:" + Name(network));
}
void AnalyticsManager::LogRewardedVideoShownEvent(const std::string& placement,
                                                  AdNetwork network) {
    ByteBrew::CustomEvent("ads_rewarded_shown", {{"placement", placement}});
    AppsFlyer::SendEvent("rewarded_watched", {{"placement", placement}});
    // Rewarded ads have their own count, apart from the interstitials'.
    AppsFlyer::RewardedWatched();
    GAManager::Design("ads_rewarded_shown:" + placement + ":" + Name(network));
    GAManager::AdEvent("RewardedVideo", placement);
}
void AnalyticsManager::LogRewardedVideoDisplayFailedEvent(AdNetwork network) {
    ByteBrew::CustomEvent("ads_rewarded_display_failed");
    AppsFlyer::SendEvent("rewarded_display_failed");
    GAManager::Design("ads_rewarded_display_failed:" + Name(network));
}

// MREC and banner.

void AnalyticsManager::LogMrecTriedEvent(AdNetwork network) {
    // MREC attempts and display failures, like banner attempts, go to GameAnalytics alone; showing
    // and hiding an MREC also reach ByteBrew and AppsFlyer.
    GAManager::Design("ads_mrec_tried:" + Name(network));
}
void AnalyticsManager::LogMRecShownEvent(const std::string& placement, AdNetwork network) {
    ByteBrew::CustomEvent("ads_mrec_shown", {{"placement", placement}});
    AppsFlyer::SendEvent("ads_mrec_shown", {{"placement", placement}});
    // The blank after the second colon is the event's established name.
    GAManager::Design("ads_mrec_shown:" + placement + ": " + Name(network));
}
void AnalyticsManager::LogMRecHideEvent(const std::string& placement) {
    ByteBrew::CustomEvent("ui_mrec_hide", {{"placement", placement}});
    AppsFlyer::SendEvent("ui_mrec_hide", {{"placement", placement}});
    // Hiding is given no network, so the name ends at the placement.
    GAManager::Design("ui_mrec_hide:" + placement);
}
void AnalyticsManager::LogMrecFailedToDisplayEvent(AdNetwork network) {
    GAManager::Design("ads_mrec_failed_to_display:" + Name(network));
}
void AnalyticsManager::LogBannerTriedEvent(AdNetwork network) {
    GAManager::Design("ads_banner_tried:" + Name(network));
}

void AnalyticsManager::LogStringEvent(const std::string& text) {
    // The text is handed over unchanged, with no event name or parameters around it.
    FirebaseAnalyticsManager::LogStringEvent(text);
}
