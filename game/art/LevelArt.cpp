/*
 * Collects the materials and backdrop textures to prepare by asking ArtLibrary for each by name,
 * so the names here must match those the art is registered under.
 */
#include "game/art/LevelArt.h"

#include <string>

#include "engine/render/art/ArtLibrary.h"
#include "game/art/RopePalette.h"
#include "game/art/Textures.h"

namespace art {

engine::RenderPreparation LevelArtPreparation() {
    using engine::art::ArtLibrary;
    engine::RenderPreparation preparation;
    for (const char* name :
         {"Board", "Slot", "SlotHole", "SlotHighlight", "SlotOutline", "PinHighlight", "Bolt",
          "PinTrim", "Particle/Flake", "Particle/Spark"}) {
        preparation.materials.push_back(ArtLibrary::GetMaterial(name));
    }
    // Joins each prefix with the palette's own colour name, "Rope/Plain/" and "Red" giving
    // "Rope/Plain/Red".
    for (const RopeColorStyle& color : RopeColors()) {
        const std::string name(color.name);
        for (const char* kind : {"Rope/Plain/", "Pin/", "PinDefault/"})
            preparation.materials.push_back(ArtLibrary::GetMaterial(kind + name));
    }
    // The cast relies on the background styles being numbered from 0 without gaps.
    for (int style = 0; style < kBackgroundCount; ++style) {
        preparation.pictures.push_back(ArtLibrary::GetTexture(
            std::string("Background/") + BackgroundName(static_cast<BackgroundStyle>(style))));
    }
    return preparation;
}

}  // namespace art
