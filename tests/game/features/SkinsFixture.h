#pragma once
// The shipped skin catalogue on a headless engine with an in-memory store. Each test works on its
// own copy of the catalogue (its unlock flags change as skins are unlocked, and the shared one
// lives for the whole process), put back afterwards.

#include <memory>

#include "engine/core/Resources.h"
#include "engine/platform/Preferences.h"
#include "kit/configurations/Configs.h"
#include "kit/events/EventJournal.h"
#include "support/EngineFixture.h"

namespace skins_testing {

using VeskKit::Configurations::CollectionConfig;
using VeskKit::Configurations::Configs;

class SkinsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        Configs::Load();
        ASSERT_NE(Configs::collectionConfig, nullptr);
        shared_ = std::move(Configs::collectionConfig);
        Configs::collectionConfig = std::make_unique<CollectionConfig>(*shared_);
        VeskKit::Events::EventJournal::Clear();
    }
    void TearDown() override {
        Configs::collectionConfig = std::move(shared_);
        engine::Preferences::SetCurrent(nullptr);
    }
    CollectionConfig& Catalogue() { return *Configs::collectionConfig; }

    engine::Preferences prefs;  // in memory

private:
    std::unique_ptr<CollectionConfig> shared_;
};

}  // namespace skins_testing
