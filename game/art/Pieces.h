#pragma once
// The board's pieces as meshes: the board itself, slots, bolts, the slot highlight and outline
// (the pin models are in PinModels.h). Sizes follow the board's scale: slots about 1 apart, a pin
// body about 0.18 in radius and 0.35 high with its rope point on top, bolts about 0.15 in radius.
// The board's top is at y = 0; pieces stand on it.

#include <memory>

#include "engine/render/MeshData.h"

namespace art {

// Sub-mesh 0 the raised rim, sub-mesh 1 the dark hole.
std::shared_ptr<engine::MeshData> MakeSlot();
// A threaded metal post with a hexagonal head.
std::shared_ptr<engine::MeshData> MakeBolt();
// A flat disc over a slot (the current slot's glow).
std::shared_ptr<engine::MeshData> MakeSlotHighlight();
// A flat ring round a slot (a free slot the held pin may go to).
std::shared_ptr<engine::MeshData> MakeSlotOutline();
// A board `width` by `depth`, top at y = 0.
std::shared_ptr<engine::MeshData> MakeBoard(float width, float depth);

}  // namespace art
