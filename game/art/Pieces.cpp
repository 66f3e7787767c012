/*
 * Builds the board's pieces from lathed profiles, discs, rings and a rounded slab, each function
 * filling its own MeshBuilder and returning the built mesh. Heights are measured from the board's
 * top at y = 0.
 */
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
    // Starts a second sub-mesh, so that the hole can take a different material from the rim.
    b.NextSubMesh();
    // Slightly wider than the rim's inner radius of 0.25, so the disc's edge tucks under the rim
    // and leaves no gap.
    AddDisc(b, 0.255f, 40, 0.004f);
    return b.Build();
}

std::shared_ptr<MeshData> MakeBolt() {
    MeshBuilder b;
    // Thread: ridges every 0.04 up the shaft.
    std::vector<ProfilePoint> shaft;
    // Nine points from y = 0.02, just inside the washer, to 0.34, where the head begins.
    for (int i = 0; i <= 8; ++i) {
        const float y = 0.02f + static_cast<float>(i) * 0.04f;
        shaft.push_back({i % 2 == 0 ? 0.11f : 0.125f, y});
    }
    shaft.front().sharp = true;
    AddLathe(b, shaft, 24);
    // Six segments round the axis make the head hexagonal.
    AddLathe(b, {{0.155f, 0.34f, true}, {0.155f, 0.42f, true}, {0.12f, 0.45f, true}, {0.0f, 0.45f}},
             6, true);
    // A washer under it all.
    AddLathe(b, {{0.0f, 0.0f, true}, {0.19f, 0.0f, true}, {0.19f, 0.025f, true}, {0.0f, 0.025f}},
             24);
    return b.Build();
}

std::shared_ptr<MeshData> MakeSlotHighlight() {
    MeshBuilder b;
    // Lies just above the rim's highest point at 0.03; the outline sits higher still at 0.04, so
    // the flat surfaces don't share a plane and flicker.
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
    // Lowers the slab by its thickness, which brings its top from 0.22 down to 0.
    b.Append(*local, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -kBoardThickness, 0.0f)));
    return b.Build();
}

}  // namespace art
