#include "game/core/GamePreparation.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "casual/sounds/SoundsData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Preparation.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/GlyphPreparation.h"
#include "game/art/LevelArt.h"

namespace {

// The resource names of the files under `folder` of the assets ending in `extension`, sorted so
// that every run prepares in the same order ("levels/Normal/Level 1" for its .json).
std::vector<std::string> ResourcesUnder(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path root = engine::Resources::Root();
    for (std::filesystem::recursive_directory_iterator it(root / folder, error), end;
         !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != extension)
            continue;
        std::filesystem::path name = it->path().lexically_relative(root);
        name.replace_extension();
        names.push_back(name.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void QueueJson(engine::Preparation& preparation, const std::string& folder) {
    for (const std::string& name : ResourcesUnder(folder, ".json"))
        preparation.Add([name] { engine::Resources::LoadJson(name); });
}

}  // namespace

void QueueGamePreparation(engine::Preparation& preparation) {
    for (const char* folder : {"scenes", "views", "ui", "pieces", "Assets"})
        QueueJson(preparation, folder);
    for (const std::string& clip : ResourcesUnder("Sounds", ".wav"))
        preparation.Add([clip] { engine::AudioClip::Load(clip); });
    preparation.Add([] { SoundsData::Load(); });
    for (const char* folder : {"levels", "LevelsData", "CollectionView"})
        QueueJson(preparation, folder);
}

void QueueWindowPreparation(engine::Preparation& preparation, engine::RenderSystem& renderer,
                            glm::vec2 screenPixels) {
    std::vector<std::string> screens;
    for (const char* folder : {"scenes", "views", "ui"}) {
        for (std::string& name : ResourcesUnder(folder, ".json")) screens.push_back(std::move(name));
    }
    engine::ui::QueueGlyphPreparation(preparation, std::move(screens), screenPixels);
    const engine::RenderPreparation art = art::LevelArtPreparation();
    for (const auto& material : art.materials)
        preparation.Add([&renderer, material] { renderer.Prepare({{material}, {}}); });
    for (const auto& picture : art.pictures)
        preparation.Add([&renderer, picture] { renderer.Prepare({{}, {picture}}); });
}
