#pragma once
// The game's analytics reports. Each operation writes the report's design event, in the form the
// game analytics service receives it ("level_started:level_3"), to an in-process journal; the
// service adapters and their files come with the analytics work, fed from these same calls.

#include <string>
#include <vector>

#include "monetization/ads/AdNetwork.h"

class AnalyticsManager {
public:
    static void LogTutorialShownEvent();
    static void LogTutorialCompleteEvent(int moves);
    static void LogLevelStartEvent(int level);
    static void LogLevelCompletedEvent(int level);
    static void LogBossLevelStartEvent(int level);
    static void LogBossLevelCompletedEvent(int level);
    static void LogBossLevelFailedEvent(int level);
    static void LogChallengeLevelStartEvent(int level);
    static void LogChallengeLevelCompletedEvent(int level);
    static void LogChallengeLevelFailedEvent(int level);

    // Rewarded ads: asked for, a network had one, none had one, watched to the end.
    static void LogRewardedVideoTriedEvent(AdNetwork network);
    static void LogRewardedVideoSuccessEvent(AdNetwork network);
    static void LogRewardedVideoFailedEvent(AdNetwork network);
    static void LogRewardedVideoShownEvent(const std::string& placement, AdNetwork network);

    // The latest reports made, oldest first.
    static constexpr size_t kJournalCapacity = 200;
    static std::vector<std::string> Journal();
    static void ClearJournal();
};
