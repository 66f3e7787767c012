#pragma once
// The registry of views: every view created so far, and the stack of those shown (last on top).
// Parts show and hide views by identifier through the event bus; the registry answers while it is
// shown. A view is made from the template named after its identifier on its first show, under the
// container, and kept for the rest of the run; a second show reuses it without initialising again.

#include <map>
#include <vector>

#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/UICameraModel.h"
#include "kit/uiview/UIViewDataModel.h"
#include "kit/uiview/UIViewRefs.h"
#include "kit/uiview/Views.h"

namespace VeskKit::UIView {

// Views are made from "views/<name>" in the assets.
inline constexpr const char* kViewFolder = "views/";

class UIViewController final : public BaseUIViewController<UIViewRefs> {
public:
    std::map<Views, engine::Handle<BaseUIViewController<>>> _bindedUIViews;
    std::map<Views, engine::Handle<BaseUIViewController<>>> _activeViews;
    std::vector<Views> _activeViewIds;
    UICameraModel _uICameraModel;

    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void ShowView(UIViewDataModel dataModel);
    void HideView();
    void HideView(Views id);
    void HideAllViews();
    int GetOpenViewsCount();
    int GetTopView();
    bool GetActiveStatus(Views id);
    UICameraModel GetUICamera();

    // The registry while one is shown (the state dump reads its stack).
    static UIViewController* Active();

private:
    BaseUIViewController<>* BindView(Views id);
};

}  // namespace VeskKit::UIView
