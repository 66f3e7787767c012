/*
 * Progress through the boss levels is a single stored index into a table that Awake fills. The
 * static calls first look up the registered instance and do nothing, or return 0, when there is
 * none. Index reads here go through StoredLevel, which repairs the value, so callers may index the
 * table once they know it is not empty. The offer follows the normal level number instead,
 * measured against a stored threshold.
 */
#include "game/features/bossmode/BossModeController.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "game/core/GameMode.h"
#include "game/core/LevelProgression.h"
#include "kit/configurations/ConfigAsset.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/remoteconfig/RemoteConfig.h"

using VeskKit::Configurations::Constants;
using VeskKit::Database::DatabaseManager;
namespace Events = VeskKit::Events::EventManager;

namespace {

engine::SceneInstance<BossModeController> instance;

}  // namespace

std::unique_ptr<BossLevelTable> BossLevelTable::Read(const engine::FieldReader& fields) {
    auto table = std::make_unique<BossLevelTable>();
    table->bossLevels.resize(fields.Count("bossLevels"));
    for (size_t i = 0; i < table->bossLevels.size(); ++i) {
        const engine::FieldReader level = fields.At("bossLevels", i);
        // The 60 seconds are the fallback passed for the level's time.
        table->bossLevels[i] = {level.Int("reward"), level.PositiveFloat("time", 60.0f)};
    }
    return table;
}

void BossModeController::Awake() {
    instance.Register(*this);
    // If the asset does not load, the table stays empty and the reward and time calls return 0.
    if (auto table =
            VeskKit::Configurations::LoadConfigAsset<BossLevelTable>(BossLevelTable::kAsset))
        bossLevels = std::move(table->bossLevels);
}

void BossModeController::OnDestroy() {
    instance.Unregister(*this);
}

BossModeController* BossModeController::Find() {
    return instance.Get();
}

// An empty table also yields 0, which is no valid index then, so the callers that read an entry
// test for emptiness first.
int BossModeController::StoredLevel() {
    const std::string key = LevelKey(GameMode::Boss);
    _currentLevel = DatabaseManager::GetInt(key, 0);
    if (_currentLevel < 0 || _currentLevel >= static_cast<int>(bossLevels.size())) {
        _currentLevel = 0;
        DatabaseManager::SetInt(key, 0);
    }
    return _currentLevel;
}

void BossModeController::CheckLevelOffer() {
    BossModeController* boss = Find();
    if (!boss)
        return;
    const int repeat = Orvane::Tools::GlobalPrefs::RepeatLevels();
    const int level = repeat >= 1 ? repeat : Orvane::Tools::GlobalPrefs::NormalModeCurrentLevel();
    boss->_currentNormalModeLevel = level;
    const int last = DatabaseManager::GetInt(Constants::LAST_BOSS_OFFER_SHOW_LEVEL, 0);
    // With 0 stored, a remote start of 8 and a step of 5, the offer appears at level 8 and stores
    // 13, so it stays away until level 13.
    const int threshold = std::max(last, RemoteConfig::boss_level_offer_start);
    boss->_lastBossOfferShowLevel = threshold;
    if (level >= threshold) {
        DatabaseManager::SetInt(Constants::LAST_BOSS_OFFER_SHOW_LEVEL,
                                threshold + boss->nextOfferThreshold);
        Events::DoFireShowViewEvent({VeskKit::UIView::Views::BossOffer});
    }
}

int BossModeController::CurrentLevelReward() {
    BossModeController* boss = Find();
    if (!boss || boss->bossLevels.empty())
        return 0;
    return boss->bossLevels[static_cast<size_t>(boss->StoredLevel())].reward;
}

float BossModeController::CurrentLevelTime() {
    BossModeController* boss = Find();
    if (!boss || boss->bossLevels.empty())
        return 0.0f;
    return boss->bossLevels[static_cast<size_t>(boss->StoredLevel())].time;
}

void BossModeController::Continue() {
    BossModeController* boss = Find();
    if (!boss)
        return;
    const int current = boss->StoredLevel();
    // The size is cast to int before 1 is subtracted: for an empty table this gives -1 and the
    // next index is 0, where an unsigned size would wrap to a huge number.
    const int next = current < static_cast<int>(boss->bossLevels.size()) - 1 ? current + 1 : 0;
    DatabaseManager::SetInt(LevelKey(GameMode::Boss), next);
}

namespace {
const engine::ComponentRegistration<BossModeController> registration(
    "BossModeController", [](BossModeController& boss, const engine::FieldReader& fields) {
        // Without the field, the member's own default stays in force.
        boss.nextOfferThreshold = fields.Int("nextOfferThreshold", boss.nextOfferThreshold);
    });
}  // namespace
