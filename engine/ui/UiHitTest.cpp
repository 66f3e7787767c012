/*
 * Finds the graphic under a point by scanning the hit list backwards.
 */
#include "engine/ui/UiHitTest.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

bool QuadContains(const QuadCorners& quad, glm::vec2 p) {
    bool anyPositive = false;
    bool anyNegative = false;
    float area = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 a = quad[i];
        const glm::vec2 b = quad[(i + 1) % 4];
        // The sign tells which side of the edge `p` is on. Mixed signs mean outside; a point on an
        // edge gives zero and counts as inside.
        const float side = Cross(b - a, p - a);
        anyPositive |= side > 0.0f;
        anyNegative |= side < 0.0f;
        area += Cross(a, b);
    }
    // `area` is twice the signed area. A quad collapsed to a point would otherwise give four zeros
    // and contain everything.
    if (std::abs(area) < 1e-6f)
        return false;
    return !(anyPositive && anyNegative);
}

Graphic* TopmostHit(const std::vector<HitTarget>& targets, glm::vec2 point) {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (it->clip && !it->clip->Contains(point))
            continue;
        if (!QuadContains(it->corners, point))
            continue;
        Graphic* graphic = it->graphic.Get();
        // Checked again because the graphic may have changed since the list was made; a failure
        // lets the one beneath be hit.
        if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget)
            return graphic;
    }
    return nullptr;
}

}  // namespace engine::ui
