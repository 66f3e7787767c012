#pragma once
// The base of every view's references component: the authored links of a view (its buttons,
// labels, containers), kept apart from the view's behaviour.

#include "engine/core/Component.h"

namespace VeskKit::UIView {

class BaseUIViewRefs : public engine::Component {};

}  // namespace VeskKit::UIView
