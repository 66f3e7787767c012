#pragma once
// The loading view has no links: it is its template alone.

#include "kit/uiview/BaseUIViewRefs.h"

class LoadingRefs final : public VeskKit::UIView::BaseUIViewRefs {};
