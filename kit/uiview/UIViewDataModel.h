#pragma once
// What a show request carries: the view to show and, rarely, data for it. The model is empty
// unless the caller hands the view something (the ad coin multiplier passes its button's data);
// a view takes it back out with std::any_cast to the type it expects.

#include <any>

#include "kit/uiview/Views.h"

namespace VeskKit::UIView {

struct UIViewDataModel {
    Views ViewId{};
    std::any ViewModel;

    UIViewDataModel() = default;
    UIViewDataModel(Views viewId, std::any viewModel = {})
        : ViewId(viewId), ViewModel(std::move(viewModel)) {}
};

// A show request reads as the view's name in the event journal.
constexpr std::string_view EventPayloadText(const UIViewDataModel& model) {
    return ViewName(model.ViewId);
}

}  // namespace VeskKit::UIView
