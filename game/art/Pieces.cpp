#include "game/art/Pieces.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/art/Shapes.h"

namespace art {

using namespace engine::art;
using engine::MeshData;
namespace {

constexpr float kBoardThickness = 0.22f;

}  // namespace

const char* PinStyleName(PinStyle style) {
    switch (style) {
        case PinStyle::Classic:
            return "Classic";
        case PinStyle::Peg:
            return "Peg";
        case PinStyle::Hex:
            return "Hex";
        case PinStyle::Crystal:
            return "Crystal";
        case PinStyle::Spool:
            return "Spool";
    }
    return "Classic";
}

std::shared_ptr<MeshData> MakePin(PinStyle style) {
    MeshBuilder b;
    // Body (rope colour).
    switch (style) {
        case PinStyle::Classic:
            AddLathe(b,
                     {{0.15f, 0.04f, true}, {0.14f, 0.10f}, {0.12f, 0.2f}, {0.115f, 0.27f, true}},
                     32);
            AddSphere(b, 0.13f, 12, 24, {0.0f, 0.31f, 0.0f});
            break;
        case PinStyle::Peg:
            AddLathe(b,
                     {{0.08f, 0.04f, true},
                      {0.075f, 0.22f},
                      {0.2f, 0.25f, true},
                      {0.205f, 0.28f},
                      {0.17f, 0.33f},
                      {0.09f, 0.36f},
                      {0.0f, 0.37f}},
                     32);
            break;
        case PinStyle::Hex:
            AddLathe(
                b,
                {{0.17f, 0.04f, true}, {0.17f, 0.29f, true}, {0.13f, 0.35f, true}, {0.0f, 0.35f}},
                6, true);
            break;
        case PinStyle::Crystal:
            AddLathe(
                b,
                {{0.12f, 0.04f, true}, {0.18f, 0.16f, true}, {0.15f, 0.30f, true}, {0.0f, 0.40f}},
                5, true);
            break;
        case PinStyle::Spool:
            AddLathe(b,
                     {{0.19f, 0.04f, true},
                      {0.19f, 0.09f, true},
                      {0.11f, 0.14f},
                      {0.1f, 0.2f},
                      {0.11f, 0.26f, true},
                      {0.19f, 0.30f, true},
                      {0.19f, 0.35f, true},
                      {0.0f, 0.35f}},
                     32);
            break;
    }
    b.NextSubMesh();
    // Trim: a foot ring where the pin sits in its slot.
    AddLathe(b,
             {{0.0f, 0.0f, true},
              {0.2f, 0.0f, true},
              {0.2f, 0.03f},
              {0.17f, 0.05f, true},
              {0.0f, 0.05f}},
             32);
    return b.Build();
}

std::shared_ptr<MeshData> MakeSlot() {
    MeshBuilder b;
    // The board is solid; the hole is a dark disc just above its top, inside the rim.
    AddLathe(b,
             {{0.36f, 0.0f, true},
              {0.34f, 0.02f},
              {0.3f, 0.03f},
              {0.26f, 0.02f, true},
              {0.25f, 0.004f, true}},
             40);
    b.NextSubMesh();
    AddDisc(b, 0.255f, 40, 0.004f);
    return b.Build();
}

std::shared_ptr<MeshData> MakeBolt() {
    MeshBuilder b;
    // Thread: ridges every 0.04 up the shaft.
    std::vector<ProfilePoint> shaft;
    for (int i = 0; i <= 8; ++i) {
        const float y = 0.02f + static_cast<float>(i) * 0.04f;
        shaft.push_back({i % 2 == 0 ? 0.11f : 0.125f, y});
    }
    shaft.front().sharp = true;
    AddLathe(b, shaft, 24);
    AddLathe(b, {{0.155f, 0.34f, true}, {0.155f, 0.42f, true}, {0.12f, 0.45f, true}, {0.0f, 0.45f}},
             6, true);
    // A washer under it all.
    AddLathe(b, {{0.0f, 0.0f, true}, {0.19f, 0.0f, true}, {0.19f, 0.025f, true}, {0.0f, 0.025f}},
             24);
    return b.Build();
}

std::shared_ptr<MeshData> MakeSlotHighlight() {
    MeshBuilder b;
    AddDisc(b, 0.42f, 40, 0.035f);
    return b.Build();
}

std::shared_ptr<MeshData> MakeSlotOutline() {
    MeshBuilder b;
    AddRing(b, 0.33f, 0.45f, 48, 0.04f);
    return b.Build();
}

std::shared_ptr<MeshData> MakeBoard(float width, float depth) {
    MeshBuilder slab;
    AddRoundedSlab(slab, width, depth, kBoardThickness, 0.45f, 0.06f);
    std::shared_ptr<MeshData> local = slab.Build();
    MeshBuilder b;
    b.Append(*local, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -kBoardThickness, 0.0f)));
    return b.Build();
}

}  // namespace art
