/*
 * Keeps the pin shapes as one table of lathe profiles and balls, and builds a mesh from an entry
 * on request. A style's numeric value is the index into both the shape table and the name table,
 * so both must keep the order of the PinStyle enum. MakePin looks the shape up, then writes its
 * body and its trim into two sub-meshes, in the order the shape asks for. The table is built on
 * first use and only read after that, so the references handed out stay good until the program
 * exits.
 */
#include "game/art/PinModels.h"

#include <array>

namespace art {

using engine::art::MeshBuilder;
using engine::art::ProfilePoint;
namespace {

// Where a pin sits in its slot: a low ring, the same under every plain pin.
const std::vector<ProfilePoint> kFootRing = {
    {0.0f, 0.0f, true}, {0.2f, 0.0f, true}, {0.2f, 0.03f}, {0.17f, 0.05f, true}, {0.0f, 0.05f}};

// Every body passed here starts at height 0.04 while the foot ring reaches up to 0.05, so the two
// overlap by 0.01 and no gap shows between them. A body that started above the ring's top would
// float.
PinShape Plain(PinPart body) {
    return {{std::move(body)}, {{kFootRing, 32}}, false};
}

const std::array<PinShape, kPinStyleCount>& Shapes() {
    // Entries go in enum order. Leaving one out still compiles: the array ends in an empty shape,
    // and the styles after the gap take their neighbour's form. Each profile point gives the
    // radius, then the height.
    static const std::array<PinShape, kPinStyleCount> shapes = {
        // Classic
        Plain({{{0.15f, 0.04f, true}, {0.14f, 0.10f}, {0.12f, 0.2f}, {0.115f, 0.27f, true}},
               32, false, 0.13f, {0.0f, 0.31f, 0.0f}}),
        // Peg
        Plain({{{0.08f, 0.04f, true},
                {0.075f, 0.22f},
                {0.2f, 0.25f, true},
                {0.205f, 0.28f},
                {0.17f, 0.33f},
                {0.09f, 0.36f},
                {0.0f, 0.37f}},
               32}),
        // Hex
        Plain({{{0.17f, 0.04f, true}, {0.17f, 0.29f, true}, {0.13f, 0.35f, true}, {0.0f, 0.35f}},
               6, true}),
        // Crystal
        Plain({{{0.12f, 0.04f, true}, {0.18f, 0.16f, true}, {0.15f, 0.30f, true}, {0.0f, 0.40f}},
               5, true}),
        // Spool
        Plain({{{0.19f, 0.04f, true},
                {0.19f, 0.09f, true},
                {0.11f, 0.14f},
                {0.1f, 0.2f},
                {0.11f, 0.26f, true},
                {0.19f, 0.30f, true},
                {0.19f, 0.35f, true},
                {0.0f, 0.35f}},
               32}),
        // Bell
        Plain({{{0.22f, 0.04f, true},
                {0.21f, 0.07f},
                {0.16f, 0.12f},
                {0.12f, 0.2f},
                {0.1f, 0.27f},
                {0.06f, 0.31f, true},
                {0.0f, 0.31f}},
               32, false, 0.05f, {0.0f, 0.34f, 0.0f}}),
        // Cone
        Plain({{{0.2f, 0.04f, true}, {0.2f, 0.08f, true}, {0.15f, 0.1f, true}, {0.0f, 0.42f}},
               32}),
        // Tower
        Plain({{{0.2f, 0.04f, true},
                {0.2f, 0.13f, true},
                {0.15f, 0.14f, true},
                {0.15f, 0.23f, true},
                {0.11f, 0.24f, true},
                {0.11f, 0.33f, true},
                {0.0f, 0.33f}},
               32}),
        // Acorn
        Plain({{{0.1f, 0.04f, true},
                {0.17f, 0.09f},
                {0.19f, 0.15f},
                {0.16f, 0.24f},
                {0.09f, 0.31f},
                {0.03f, 0.34f, true},
                {0.03f, 0.39f, true},
                {0.0f, 0.39f}},
               32}),
        // Gem
        Plain({{{0.06f, 0.04f, true},
                {0.06f, 0.16f, true},
                {0.2f, 0.25f, true},
                {0.2f, 0.28f, true},
                {0.12f, 0.35f, true},
                {0.0f, 0.35f}},
               8, true}),
        // Mushroom
        Plain({{{0.11f, 0.04f, true},
                {0.1f, 0.2f, true},
                {0.24f, 0.22f, true},
                {0.22f, 0.28f},
                {0.14f, 0.35f},
                {0.0f, 0.37f}},
               32}),
        // Lantern
        Plain({{{0.12f, 0.04f, true},
                {0.15f, 0.08f, true},
                {0.15f, 0.24f, true},
                {0.23f, 0.26f, true},
                {0.0f, 0.36f}},
               4, true}),
        // Obelisk
        Plain({{{0.15f, 0.04f, true}, {0.15f, 0.07f, true}, {0.1f, 0.09f, true},
                {0.07f, 0.36f, true}, {0.0f, 0.43f}},
               4, true}),
        // Crown: a slim column and a golden crown round its top.
        {{{{{0.13f, 0.04f, true}, {0.1f, 0.15f}, {0.1f, 0.27f, true}, {0.0f, 0.3f}},
           24, false, 0.06f, {0.0f, 0.32f, 0.0f}}},
         {{kFootRing, 32},
          {{{0.0f, 0.24f, true},
            {0.17f, 0.24f, true},
            {0.2f, 0.4f, true},
            {0.15f, 0.31f, true},
            {0.12f, 0.31f, true},
            {0.0f, 0.3f}},
           8, true}},
         true},
        // Orb: a ball in a golden cup on a golden stem.
        {{{{}, 32, false, 0.13f, {0.0f, 0.3f, 0.0f}}},
         {{{{0.0f, 0.0f, true},
            {0.21f, 0.0f, true},
            {0.21f, 0.04f, true},
            {0.06f, 0.07f},
            {0.05f, 0.16f},
            {0.16f, 0.2f, true},
            {0.18f, 0.26f, true},
            {0.0f, 0.22f}},
           32}},
         true},
    };
    return shapes;
}

void AddParts(MeshBuilder& b, const std::vector<PinPart>& parts) {
    for (const PinPart& part : parts) {
        // The Orb's body is a ball with no profile, and a single point would span no surface, so
        // the lathe needs at least two.
        if (part.profile.size() >= 2)
            engine::art::AddLathe(b, part.profile, part.segments, part.faceted);
        // A part may have both: the Classic post ends at 0.27, inside a ball that spans 0.18 to
        // 0.44.
        if (part.ballRadius > 0.0f)
            engine::art::AddSphere(b, part.ballRadius, 12, 24, part.ballCentre);
    }
}

// Read in both directions, by PinStyleName and PinStyleNamed. A missing name would leave a null
// pointer at the end, which PinStyleNamed would go on to compare.
constexpr std::array<const char*, kPinStyleCount> kNames = {
    "Classic", "Peg",      "Hex",     "Crystal", "Spool",   "Bell",  "Cone", "Tower",
    "Acorn",   "Gem",      "Mushroom", "Lantern", "Obelisk", "Crown", "Orb"};

}  // namespace

const char* PinStyleName(PinStyle style) {
    // A negative value turns into a huge size_t, so the one comparison below covers both ends of
    // the range.
    const auto index = static_cast<size_t>(style);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

// The match is exact, case included: "Peg" gives PinStyle::Peg, while "peg" and an empty name give
// nothing.
std::optional<PinStyle> PinStyleNamed(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i])
            return static_cast<PinStyle>(i);
    }
    return std::nullopt;
}

// A value out of range reads as Classic, as it does in PinStyleName, so the name and the shape
// agree even then.
const PinShape& PinShapeOf(PinStyle style) {
    const auto index = static_cast<size_t>(style);
    return Shapes()[index < Shapes().size() ? index : 0];
}

std::shared_ptr<engine::MeshData> MakePin(PinStyle style) {
    const PinShape& shape = PinShapeOf(style);
    MeshBuilder b;
    AddParts(b, shape.trimFirst ? shape.trim : shape.body);
    // Called once whichever list went first, so there are two sub-meshes: for a Peg, 0 is the stem
    // and dome and 1 the foot ring; for an Orb, 0 is the golden cup and 1 the ball.
    b.NextSubMesh();
    AddParts(b, shape.trimFirst ? shape.body : shape.trim);
    return b.Build();
}

}  // namespace art
