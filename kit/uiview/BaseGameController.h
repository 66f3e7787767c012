#pragma once
// The root of the menu scene: when the scene starts it runs at 60 frames a second, shows the view
// registry and the home view, starts the banner and, when the remote switch asks for it, the
// connectivity watch.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/uiview/UIViewController.h"

namespace VeskKit::UIView {

class BaseGameController final : public engine::Component {
public:
    engine::Handle<::VeskKit::UIView::UIViewController> UIViewController;

    void Start() override;
    void LoadHomeView();
};

}  // namespace VeskKit::UIView
