#pragma once
// The root view controller's references.

#include "engine/core/Handle.h"
#include "kit/uiview/BaseUIViewRefs.h"

namespace engine {
class Camera;
}

namespace VeskKit::UIView {

class UIViewRefs final : public BaseUIViewRefs {
public:
    // The parent of every view the registry creates.
    engine::Handle<engine::GameObject> ViewContainer;
    // The camera that renders the views.
    engine::Handle<engine::Camera> UICamera;
    // The coin display sub view.
    engine::Handle<engine::GameObject> CashView;
};

}  // namespace VeskKit::UIView
