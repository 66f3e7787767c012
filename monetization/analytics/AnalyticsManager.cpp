#include "monetization/analytics/AnalyticsManager.h"

#include "engine/core/RecentWindow.h"

namespace {

engine::RecentWindow<std::string>& journal() {
    static engine::RecentWindow<std::string> reports(AnalyticsManager::kJournalCapacity);
    return reports;
}

void Report(const std::string& event) {
    journal().Add(event);
}

std::string Level(int level) {
    return "level_" + std::to_string(level);
}

std::string Name(AdNetwork network) {
    return std::string(AdNetworkName(network));
}

}  // namespace

void AnalyticsManager::LogTutorialShownEvent() {
    Report("tutorial_shown");
}
void AnalyticsManager::LogTutorialCompleteEvent(int moves) {
    Report("tutorial_complete:moves_" + std::to_string(moves));
}
void AnalyticsManager::LogLevelStartEvent(int level) {
    Report("level_started:" + Level(level));
}
void AnalyticsManager::LogLevelCompletedEvent(int level) {
    Report("level_completed:" + Level(level));
}
void AnalyticsManager::LogBossLevelStartEvent(int level) {
    Report("level_started_boss:" + Level(level));
}
void AnalyticsManager::LogBossLevelCompletedEvent(int level) {
    Report("level_completed_boss:" + Level(level));
}
void AnalyticsManager::LogBossLevelFailedEvent(int level) {
    Report("level_failed_boss:" + Level(level));
}
void AnalyticsManager::LogChallengeLevelStartEvent(int level) {
    Report("level_started_challenge:" + Level(level));
}
void AnalyticsManager::LogChallengeLevelCompletedEvent(int level) {
    Report("level_completed_challenge:" + Level(level));
}
void AnalyticsManager::LogChallengeLevelFailedEvent(int level) {
    Report("level_failed_challenge:" + Level(level));
}

void AnalyticsManager::LogRewardedVideoTriedEvent(AdNetwork network) {
    Report("ads_rewarded_tried:" + Name(network));
}
void AnalyticsManager::LogRewardedVideoSuccessEvent(AdNetwork network) {
    Report("ads_rewarded_success:" + Name(network));
}
void AnalyticsManager::LogRewardedVideoFailedEvent(AdNetwork network) {
    Report("ads_rewarded_failed:" + Name(network));
}
void AnalyticsManager::LogRewardedVideoShownEvent(const std::string& placement, AdNetwork network) {
    Report("ads_rewarded_shown:" + placement + ":" + Name(network));
}

std::vector<std::string> AnalyticsManager::Journal() {
    return journal().ToVector();
}
void AnalyticsManager::ClearJournal() {
    journal().Clear();
}
