#pragma once
// A view that lives inside another view (the coin display in the root's references, the game
// menu's pages) rather than on the registry's stack. Hiding it also tells OnCloseView.

#include "engine/core/Signal.h"
#include "kit/uiview/BaseUIViewController.h"

namespace VeskKit::UIView {

template <class T>
class BaseUISubViewController : public BaseUIViewController<T> {
public:
    engine::Signal<> OnCloseView;

    void Hide() override {
        BaseUIViewController<T>::Hide();
        OnCloseView.Fire();
    }
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};

}  // namespace VeskKit::UIView
