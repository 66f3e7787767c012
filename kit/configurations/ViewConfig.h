#pragma once
// Sizes, colours and timings of the game menu's bottom bar ("Assets/ViewConfigs"); every field is
// authored (an asset that leaves one out is reported and the field reads 0).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace engine {
class FieldReader;
}

namespace VeskKit::Configurations {

struct ViewConfig {
    glm::vec2 ActionBtnDefaultSize{0.0f};         // a tab's preferred size when not selected
    glm::vec2 ActionBtnSelectedSize{0.0f};        // and when selected
    float BtnIconDefaultHeight = 0.0f;            // local height of a tab's icon when not selected
    float BtnIconSelectedHeight = 0.0f;           // and when selected
    float ActionButtonTransitionTime = 0.0f;      // seconds of a tab's size transition
    float ActionButtonTextTransitionTime = 0.0f;  // seconds of its label and icon transition
    glm::vec4 ButtonBottomBarDeselectedIconColor{1.0f};
    glm::vec4 ButtonBottomBarSelectedIconColor{1.0f};

    static std::unique_ptr<ViewConfig> Read(const engine::FieldReader& fields);
};

}  // namespace VeskKit::Configurations
