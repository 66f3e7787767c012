/*
 * Walks a canvas depth first, turning graphics into screen quads and collecting hit targets.
 * DrawCanvas builds the root state; DrawNode derives a node's state from its parent's, handles the
 * node, then recurses; EmitGraphic maps, colours and culls the quads. Layout must have run with
 * the same pass number: a node whose RectTransform carries another number contributes nothing
 * itself, though its children are still visited.
 */
#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiShine.h"

namespace engine::ui {

namespace {

// What a node hands down to its children.
struct Inherited {
    glm::mat4 draw;  // local to screen, press feedback included
    glm::vec4 tint{1.0f};
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    // Empty means no mask applies so far, which differs from an empty rectangle.
    std::optional<ScreenRect> clip;
};

struct Pass {
    uint32_t number;
    ScreenRect screen;
    bool emitQuads;
    UiDrawList& out;
    std::vector<HitTarget>& hits;
    // Reused from graphic to graphic to save allocations; EmitGraphic clears it first.
    std::vector<LocalQuad> scratch;
};

// Drops z and w, so the matrix must be affine.
glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
    const glm::vec4 r = m * glm::vec4(p, 0.0f, 1.0f);
    return {r.x, r.y};
}

ScreenRect Bounds(const QuadCorners& corners) {
    ScreenRect r{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void EmitGraphic(Graphic& graphic, RectTransform& rt, const UiParts& parts, const Inherited& here,
                 Pass& pass) {
    pass.scratch.clear();
    const float det = here.draw[0][0] * here.draw[1][1] - here.draw[0][1] * here.draw[1][0];
    // The determinant is the area scale, so its root is the mean length scale: scaling by 1 and 4
    // gives 2. The absolute value copes with mirrored nodes.
    const float pixelsPerUnit = std::sqrt(std::abs(det));
    graphic.Populate(rt.rect(), pixelsPerUnit, pass.scratch);
    if (parts.shine && parts.shine->isActiveAndEnabled())
        parts.shine->Apply(rt.rect(), pass.scratch);

    const glm::vec4 multiply = here.tint * glm::vec4(1.0f, 1.0f, 1.0f, here.alpha);
    const ScreenRect visible = here.clip ? pass.screen.Intersect(*here.clip) : pass.screen;
    for (LocalQuad& q : pass.scratch) {
        const glm::vec4 color = q.color * multiply;
        if (color.w <= 0.0f)
            continue;
        UiQuad out;
        for (size_t i = 0; i < 4; ++i) out.corners[i] = Apply(here.draw, q.corners[i]);
        // Culls by bounding box alone. A quad partly outside keeps its full corners and carries
        // the clip with it.
        if (!Overlaps(Bounds(out.corners), visible))
            continue;
        out.uvs = q.uvs;
        out.color = color;
        out.texture = std::move(q.texture);
        out.rendered = std::move(q.rendered);
        out.clip = here.clip;
        pass.out.push_back(std::move(out));
    }
}

void DrawNode(Transform& t, const Inherited& parent, Pass& pass) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy())
        return;
    // Working on a copy keeps one sibling's changes from reaching the next.
    Inherited here = parent;
    here.draw = parent.draw * t.LocalMatrix();
    auto* rt = go.GetComponent<RectTransform>();
    if (rt && rt->layoutPass() == pass.number) {
        const UiParts& parts = rt->parts();
        if (const CanvasGroup* group = parts.canvasGroup; group && group->isActiveAndEnabled()) {
            // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; a group that ignores its
            // parents gives 0.5. Tint and clip are inherited either way.
            if (group->ignoreParentGroups) {
                here.alpha = group->alpha;
                here.blocksRaycasts = group->blocksRaycasts;
            } else {
                here.alpha *= group->alpha;
                here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
            }
        }
        if (const Selectable* control = parts.selectable;
            control && control->isActiveAndEnabled()) {
            here.tint *= control->tint();
            const float s = control->drawScale();
            // Scales this node's drawing and its children's. The hit corners below come from
            // ScreenCorners() instead of this matrix.
            here.draw = glm::scale(here.draw, {s, s, 1.0f});
        }
        if (parts.mask && parts.mask->isActiveAndEnabled()) {
            // The clip is an axis-aligned box, so a rotated mask clips to its bounds. Being set
            // before the graphic is handled, it also clips the mask's own graphic.
            const ScreenRect bounds = Bounds(rt->ScreenCorners());
            here.clip = here.clip ? here.clip->Intersect(bounds) : bounds;
        }
        rt->SetDrawn({pass.number, here.alpha, here.clip});
        Graphic* graphic = parts.graphic;
        if (graphic && graphic->isActiveAndEnabled()) {
            // Zero alpha suppresses the quads but not the hit target; blocksRaycasts decides that.
            if (here.alpha > 0.0f && pass.emitQuads)
                EmitGraphic(*graphic, *rt, parts, here, pass);
            if (graphic->raycastTarget && here.blocksRaycasts)
                pass.hits.push_back({graphic, rt->ScreenCorners(), here.clip});
        }
    }
    for (size_t i = 0; i < t.ChildCount(); ++i) DrawNode(t.GetChild(i), here, pass);
}

}  // namespace

void DrawCanvas(Canvas& canvas, uint32_t passNumber, glm::vec2 screen, bool emitQuads,
                UiDrawList& out, std::vector<HitTarget>& hits) {
    Inherited root;
    root.draw = canvas.ParentToScreen(screen);
    Pass pass{passNumber, ScreenRect{glm::vec2(0.0f), screen}, emitQuads, out, hits, {}};
    DrawNode(canvas.transform(), root, pass);
}

}  // namespace engine::ui
