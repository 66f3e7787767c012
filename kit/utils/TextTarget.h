#pragma once
// Something on screen that shows a text: what kit components write their texts into. A label
// component takes part through a small adapter on its object that forwards SetText to it.
// Components refer to a text target by handle, so one destroyed with its object reads as null.

#include <string_view>

#include "engine/core/Component.h"

namespace VeskKit::Utils {

class TextTarget : public engine::Component {
public:
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace VeskKit::Utils
