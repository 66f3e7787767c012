#pragma once
// The view registry's part of the event registry: show and hide requests, and the questions the
// registry answers while it is shown.

#include "kit/events/Observable.h"
#include "kit/uiview/UICameraModel.h"
#include "kit/uiview/UIViewDataModel.h"
#include "kit/uiview/Views.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<UIView::UIViewDataModel> OnShowView{ObserverType::Parameter,
                                                                "OnShowView"};
inline constinit Observable<> OnHideView{ObserverType::Default,
                                         "OnHideView"};  // hides the top view
inline constinit Observable<UIView::Views> OnHideViewWithId{ObserverType::Parameter,
                                                            "OnHideViewWithId"};
inline constinit Observable<> OnHideAllViews{ObserverType::Default, "OnHideAllViews"};
inline constinit Observable<int> OnGetOpenViewsCount{ObserverType::Callback, "OnGetOpenViewsCount"};
inline constinit Observable<int> OnGetTopView{ObserverType::Callback, "OnGetTopView"};
inline constinit Observable<UIView::Views, bool> OnGetViewActiveStatus{
    ObserverType::CallbackAndParameter, "OnGetViewActiveStatus"};
inline constinit Observable<UIView::UICameraModel> OnGetUICamera{ObserverType::Callback,
                                                                 "OnGetUICamera"};

inline void DoFireShowViewEvent(const UIView::UIViewDataModel& model) {
    OnShowView.Fire(model);
}
inline void DoFireHideViewEvent() {
    OnHideView.Fire();
}
inline void DoFireHideViewEvent(UIView::Views view) {
    OnHideViewWithId.Fire(view);
}
inline void DoFireHideAllViewsEvent() {
    OnHideAllViews.Fire();
}
inline int DoFireGetOpenViewsCountEvent() {
    return OnGetOpenViewsCount.Fire();
}
// The top view's identifier; 0 (which is also MainMenu's) when no registry answers, -1 from the
// registry when no view is open.
inline int DoFireGetTopViewEvent() {
    return OnGetTopView.Fire();
}
inline bool DoFireGetViewActiveStatusEvent(UIView::Views view) {
    return OnGetViewActiveStatus.Fire(view);
}
// The camera itself, taken out of the registry's answer; null when nobody answers.
inline engine::Handle<engine::Camera> DoFireGetUICameraEvent() {
    return OnGetUICamera.Fire().Camera;
}

}  // namespace VeskKit::Events::EventManager
