#include "game/features/challengemode/LevelEconomy.h"

#include "engine/core/FieldReader.h"
#include "kit/configurations/ConfigAsset.h"

std::unique_ptr<ChallengeLevelTable> ChallengeLevelTable::Read(const engine::FieldReader& fields) {
    auto table = std::make_unique<ChallengeLevelTable>();
    table->levelsEconomy.resize(fields.Count("levelsEconomy"));
    for (size_t i = 0; i < table->levelsEconomy.size(); ++i) {
        const engine::FieldReader entry = fields.At("levelsEconomy", i);
        table->levelsEconomy[i] = {entry.IntInRange("price", 0, 0, 1'000'000'000),
                                   entry.IntInRange("reward", 0, 0, 1'000'000'000)};
    }
    return table;
}

std::vector<LevelEconomy> LoadLevelEconomy() {
    auto table =
        VeskKit::Configurations::LoadConfigAsset<ChallengeLevelTable>(ChallengeLevelTable::kAsset);
    return table ? std::move(table->levelsEconomy) : std::vector<LevelEconomy>{};
}
