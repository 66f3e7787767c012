#pragma once
// The game's procedural art by name, made on first use and shared afterwards (the same name gives
// the same mesh and the same material every time, so a change to a shared material, such as a
// rope skin's scrolling offset, shows on everything wearing it). Templates name art this way in
// their MeshRenderer fields.
//
// Meshes:
//   "Board"                    a 5 × 7 board (scale it for other sizes), top at y = 0
//   "Board/<W>x<D>"            a board W by D units, e.g. "Board/4x6"
//   "Slot", "SlotHighlight", "SlotOutline", "Bolt"
//   "Pin/<Style>"              Classic, Peg, Hex, Crystal, Spool (sub-mesh 0 takes the colour)
//   "Cube", "Sphere", "Plane", "Quad" (a 1 × 1 plane facing up)
// Materials:
//   "Rope/<Pattern>/<Color>"   Plain, Striped, Braided, Dotted, Glowing × the nine colours
//   "Pin/<Color>", "PinDefault/<Color>"   pin body colours (the default pin's are glossier)
//   "PinTrim", "Board", "Slot", "SlotHole", "Bolt", "SlotHighlight", "SlotOutline",
//   "PinHighlight", "Effect/Confetti", "Effect/Spark", "Shadow"
// Textures:
//   "Background/<Name>"        Dusk, Mint, Sunset, Night
// Colours are named as in the palette (RopePalette.h): Blue, Cyan, Green, Yellow, Orange, Pink,
// Purple, Red, DarkGreen; a colour may also be given by its number, "Rope/Plain/7".
//
// Unknown names give null and log an error naming the missing piece.

#include <memory>
#include <string_view>

namespace engine {
struct MeshData;
class Material;
class Texture;
}  // namespace engine

namespace engine::art {

class ArtLibrary {
public:
    static std::shared_ptr<const MeshData> GetMesh(std::string_view name);
    static std::shared_ptr<Material> GetMaterial(std::string_view name);
    static std::shared_ptr<const Texture> GetTexture(std::string_view name);
    // The colour index for a colour name or number, or -1.
    static int ColorIndex(std::string_view name);
    // Forgets everything made (tests that check materials start from their made state).
    static void Clear();
};

}  // namespace engine::art
