#pragma once
// The view shown while a level loads. Everything it shows is authored; its spinner turns by
// itself (AutoRotate), so the view has nothing to do.

#include "game/features/loading/LoadingRefs.h"
#include "kit/uiview/BaseUIViewController.h"

class Loading final : public VeskKit::UIView::BaseUIViewController<LoadingRefs> {
public:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};
