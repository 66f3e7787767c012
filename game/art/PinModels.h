#pragma once
// The pin models of the pin skins, as data: each is a lathe profile (turned round the pin's axis,
// smooth or in flat facets) with an optional ball, split into the body that wears the rope's
// colour and a neutral trim. The same shapes give the models and the collection's pin icons, so
// a card always shows the pin it puts on the board.
//
// Sizes follow the board: a body about 0.18 in radius (nothing wider than 0.26, the slot), the
// rope point about 0.35 up.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshData.h"
#include "engine/render/art/Shapes.h"

namespace art {

enum class PinStyle {
    Classic,   // a round post with a ball on top
    Peg,       // a slim stem under a wide dome
    Hex,       // a hexagonal column with a bevelled top
    Crystal,   // a five-sided faceted pillar with a point
    Spool,     // a waisted spool with flared rims
    Bell,      // a bell with a knob
    Cone,      // a tall cone on a round foot
    Tower,     // three stacked rings narrowing upwards
    Acorn,     // a cup holding a nut with a stalk
    Gem,       // an eight-sided cut stone on a stem
    Mushroom,  // a wide cap on a stout stem
    Lantern,   // a square lantern with a roof
    Obelisk,   // a four-sided needle
    Crown,     // a golden crown over a column
    Orb,       // a ball held in a golden cup
};
inline constexpr int kPinStyleCount = 15;
const char* PinStyleName(PinStyle style);
// The style of that name, if any.
std::optional<PinStyle> PinStyleNamed(std::string_view name);

struct PinPart {
    std::vector<engine::art::ProfilePoint> profile;  // bottom to top
    int segments = 32;
    bool faceted = false;
    float ballRadius = 0.0f;  // a ball at ballCentre when above 0
    glm::vec3 ballCentre{0.0f};
};

struct PinShape {
    std::vector<PinPart> body;  // takes the rope's colour
    std::vector<PinPart> trim;  // the foot ring, and for the golden pins their ornament
    // Golden pins list their trim first: sub-mesh 0 is the trim, 1 the body (the catalogue's
    // matIndex says which slot takes the colour).
    bool trimFirst = false;
};

const PinShape& PinShapeOf(PinStyle style);
std::shared_ptr<engine::MeshData> MakePin(PinStyle style);

}  // namespace art
