#pragma once
// Transform shortcuts shared by several features.

namespace engine {
class Transform;
}

namespace VeskKit::Utils {

class HelperFunctions {
public:
    // Sets the world-space y, keeping the world x and z.
    static void SetY(engine::Transform& transform, float y);
    // Copies the local position when `isLocal` (the two need not share a parent), else the world
    // position.
    static void CopyPositionFrom(engine::Transform& target, const engine::Transform& source,
                                 bool isLocal);
};

}  // namespace VeskKit::Utils
