#pragma once
// The text target of a UI label: kit components (the countdown) write into the label on the same
// object through it.

#include "kit/utils/TextTarget.h"

namespace VeskKit::Utils {

class LabelText final : public TextTarget {
public:
    // Does nothing when the object has no label.
    void SetText(std::string_view text) override;
};

}  // namespace VeskKit::Utils
