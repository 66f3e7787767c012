#include "game/core/GamePreparation.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "casual/sounds/SoundsData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Preparation.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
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

// One thing of the level art drawn out of sight, after its textures are painted ahead a band a
// loading frame: the job paints the next band and queues itself again until nothing is left,
// then has the renderer draw it (on the next frame, one a frame), so that no loading frame
// paints a whole texture or builds more than one thing's shaders.
struct PaintThenDraw {
    engine::Preparation* queue;
    engine::RenderSystem* renderer;
    engine::RenderPreparation art;

    void operator()() const {
        for (const auto& material : art.materials) {
            for (const engine::TextureSlot& slot : material->slots()) {
                if (PaintedAhead(slot.texture.get()))
                    return;
            }
        }
        for (const auto& picture : art.pictures) {
            if (PaintedAhead(picture.get()))
                return;
        }
        renderer->Prepare(art);
    }

    // Paints a band of `texture` if it is still to be painted, and then comes back.
    bool PaintedAhead(const engine::Texture* texture) const {
        if (!texture || texture->painted())
            return false;
        texture->PaintAhead();
        queue->Continue(*this);
        return true;
    }
};

}  // namespace

void QueueGamePreparation(engine::Preparation& preparation) {
    for (const char* folder : {"scenes", "views", "ui", "pieces", "Assets"})
        QueueJson(preparation, folder);
    for (const std::string& clip : ResourcesUnder("Sounds", ".wav"))
        engine::AudioClip::QueueLoad(clip, preparation);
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
        preparation.Add(PaintThenDraw{&preparation, &renderer, {{material}, {}}});
    for (const auto& picture : art.pictures)
        preparation.Add(PaintThenDraw{&preparation, &renderer, {{}, {picture}}});
}
