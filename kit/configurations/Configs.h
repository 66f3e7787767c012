#pragma once
// The configuration assets, shared by the whole process. ConfigsInjector fills them once at
// start-up, each from the resource "Assets/" + the field's name; a missing or unreadable asset
// leaves its field null (and is reported where it was found wanting). Nothing changes them
// afterwards except the skin catalogue's unlock flags.

#include <memory>

#include "kit/configurations/CollectionConfig.h"
#include "kit/configurations/GameConfig.h"
#include "kit/configurations/KnotfallConfig.h"
#include "kit/configurations/ViewConfig.h"

namespace VeskKit::Configurations {

class Configs {
public:
    static inline std::unique_ptr<GameConfig> GameConfigs;
    static inline std::unique_ptr<ViewConfig> ViewConfigs;
    static inline std::unique_ptr<KnotfallConfig> knotfallConfig;
    static inline std::unique_ptr<CollectionConfig> collectionConfig;

    // Loads every field that is still null, in the order above. Fields already loaded stay the
    // same objects, so a second injector (the first scene opened again) changes nothing.
    static void Load();
};

}  // namespace VeskKit::Configurations
