/*
 * Looks up the object's RectTransform, adding one if missing, and keeps a handle to it.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& UiBehaviour::rectTransform() const {
    if (RectTransform* cached = rect_.Get())
        return *cached;
    RectTransform* found = GetComponent<RectTransform>();
    if (!found)
        found = &gameObject().AddComponent<RectTransform>();
    rect_ = found;
    return *found;
}

void UiBehaviour::Awake() {
    rectTransform().InvalidateParts();
}

void UiBehaviour::OnDestroy() {
    // Reads the handle directly, because rectTransform() could add a component to an object being
    // torn down.
    if (RectTransform* rt = rect_.Get())
        rt->InvalidateParts();
}

}  // namespace engine::ui
