/*
 * Provides what layout groups share: choosing the children that take part, and reading the padding
 * and alignment fields. The choice is made afresh on each call, so children switched on or off are
 * picked up without any notification.
 */
#include "engine/ui/LayoutGroup.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::ArrangedChildren(RectTransform& self) {
    std::vector<RectTransform*> children;
    const Transform& t = self.transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeInHierarchy())
            continue;
        auto* rt = child.GetComponent<RectTransform>();
        if (!rt)
            continue;
        // An ignoreLayout flag counts only while its LayoutElement is active and enabled;
        // disabling the component brings the child back into the arrangement.
        const LayoutElement* element = rt->parts().layoutElement;
        if (element && element->isActiveAndEnabled() && element->ignoreLayout)
            continue;
        children.push_back(rt);
    }
    return children;
}

void LayoutGroup::ReadGroupFields(const FieldReader& f) {
    if (f.Has("padding")) {
        const nlohmann::json& value = f.Json()["padding"];
        const std::vector<float> values =
            value.is_array() ? f.Floats("padding") : std::vector<float>{};
        // Anything but a number or four values is reported and leaves the padding as it was.
        if (value.is_number()) {
            const float all = value.get<float>();
            padding = {all, all, all, all};
        } else if (values.size() == 4) {
            padding = {values[0], values[1], values[2], values[3]};
        } else {
            f.Error("padding", "a number or [left, right, top, bottom]");
        }
    }
    childAlignment = ReadTextAnchor(f, "childAlignment", childAlignment);
}

}  // namespace engine::ui
