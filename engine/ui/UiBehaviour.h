#pragma once
// Base of the UI components: each one lives on an object with a RectTransform (added when
// missing) and tells that RectTransform when it goes, so the layout pass's view of the object's
// parts stays right.

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Handle.h"

namespace engine::ui {

class RectTransform;

class UiBehaviour : public Component {
public:
    RectTransform& rectTransform() const;

    // Subclasses that override these call them first.
    void Awake() override;
    void OnDestroy() override;

private:
    mutable Handle<RectTransform> rect_;
};

}  // namespace engine::ui
