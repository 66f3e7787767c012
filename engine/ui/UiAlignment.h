#pragma once
// Where content sits inside a box: text in a label, children in a layout group.

#include <glm/vec2.hpp>

#include "engine/ui/UiFields.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// x: 0 left, 0.5 centre, 1 right. y: 0 top, 0.5 middle, 1 bottom (measured downwards, the way
// text and layout groups fill a box).
inline glm::vec2 AlignmentFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

inline TextAnchor ReadTextAnchor(const FieldReader& f, std::string_view key, TextAnchor fallback) {
    return ReadEnum<TextAnchor>(f, key,
                                {{"UpperLeft", TextAnchor::UpperLeft},
                                 {"UpperCenter", TextAnchor::UpperCenter},
                                 {"UpperRight", TextAnchor::UpperRight},
                                 {"MiddleLeft", TextAnchor::MiddleLeft},
                                 {"MiddleCenter", TextAnchor::MiddleCenter},
                                 {"MiddleRight", TextAnchor::MiddleRight},
                                 {"LowerLeft", TextAnchor::LowerLeft},
                                 {"LowerCenter", TextAnchor::LowerCenter},
                                 {"LowerRight", TextAnchor::LowerRight}},
                                fallback);
}

}  // namespace engine::ui
