/*
 * Walks a canvas's transform tree depth first, resolving each rectangle from its parent's.
 * LayoutCanvas sets up the root, then LayoutContents, LayoutChildren and LayoutNode call one
 * another down the tree. The Pass they share carries the canvas, the pass number and the measuring
 * object, while the parent rectangle and matrix travel as arguments.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

struct Pass {
    Canvas& canvas;
    uint32_t number;
    LayoutMeasure& measure;
};

void LayoutNode(Transform& t, const UiRect& parentRect, const glm::mat4& parentToScreen,
                Pass& pass);

void LayoutChildren(Transform& t, const UiRect& rect, const glm::mat4& toScreen, Pass& pass) {
    for (size_t i = 0; i < t.ChildCount(); ++i) LayoutNode(t.GetChild(i), rect, toScreen, pass);
}

// Lays out what an element contains once its own rectangle is known.
void LayoutContents(RectTransform& rt, Pass& pass) {
    const UiParts& parts = rt.parts();
    if (parts.layoutGroup && parts.layoutGroup->isActiveAndEnabled())
        parts.layoutGroup->Arrange(rt, pass.measure);
    LayoutChildren(rt.transform(), rt.rect(), rt.localToScreen(), pass);
}

void LayoutNode(Transform& t, const UiRect& parentRect, const glm::mat4& parentToScreen,
                Pass& pass) {
    GameObject& go = t.gameObject();
    // An inactive object ends the walk here, so nothing below it is fitted, arranged or resolved.
    if (!go.activeInHierarchy())
        return;
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) {
        // A plain object inside the UI: its children share its parent's rectangle, moved by
        // its transform.
        LayoutChildren(t, parentRect, parentToScreen * t.LocalMatrix(), pass);
        return;
    }
    const UiParts& parts = rt->parts();
    // Fitting has to come before ResolveIn, which works out the rectangle that the layout group
    // and the children then build on.
    if (parts.fitter && parts.fitter->isActiveAndEnabled())
        parts.fitter->Fit(*rt, parentRect, pass.measure);
    rt->ResolveIn(parentRect, parentToScreen, pass.canvas, pass.number);
    LayoutContents(*rt, pass);
}

}  // namespace

void LayoutCanvas(Canvas& canvas, float scaleFactor, glm::vec2 screen, uint32_t passNumber,
                  LayoutMeasure& measure) {
    RectTransform& rt = canvas.rectTransform();
    rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.5f);
    // Canvas units: a 600 x 1200 pixel screen at a scale factor of 0.5 gives a canvas of 1200 x
    // 2400.
    rt.sizeDelta = screen / scaleFactor;

    // World positions of UI objects are screen pixels, y up from the bottom-left corner.
    Transform& t = canvas.transform();
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale({scaleFactor, scaleFactor, 1.0f});

    Pass pass{canvas, passNumber, measure};
    // The root has no parent element, so it gets an empty rectangle and the screen's own matrix.
    // It bypasses LayoutNode, which means a content size fitter on the canvas object is not run.
    rt.ResolveIn(UiRect{}, canvas.ParentToScreen(screen), canvas, passNumber);
    LayoutContents(rt, pass);
}

}  // namespace engine::ui
