/*
 * Builds small pieces of UI in code: each helper creates a game object, adds the components it
 * needs and returns the part a caller goes on to configure. Element is the base that Text and
 * CloseButton build on, while Root makes a separate canvas to put them under. The objects are
 * created under the given parent, and the returned references do not carry ownership.
 */
#include "monetization/ads/AdUiParts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ad_ui {

engine::ui::RectTransform& Element(std::string name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent);
    return object.AddComponent<engine::ui::RectTransform>();
}

engine::ui::Label& Text(std::string name, engine::Transform& parent, std::string text,
                        glm::vec2 size, float fontSize, glm::vec2 position, glm::vec4 color) {
    engine::ui::RectTransform& rect = Element(std::move(name), parent);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    auto& label = rect.gameObject().AddComponent<engine::ui::Label>();
    label.text = std::move(text);
    label.color = color;
    label.wrapping = false;
    label.autoSize = true;
    label.fontSizeMax = fontSize;
    // The lower bound never exceeds the upper one: a size of 96 may shrink to 24, while a size of
    // 20 stays fixed at 20. Text that is still too wide at the minimum ends in an ellipsis.
    label.fontSizeMin = std::min(24.0f, fontSize);
    label.overflow = engine::ui::TextOverflow::Ellipsis;
    return label;
}

engine::GameObject& Root(const char* name, engine::Transform* parent, int sortingOrder) {
    engine::GameObject& root = engine::GameObject::Create(name, parent);
    root.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
    return root;
}

engine::ui::Button& CloseButton(const char* name, engine::Transform& parent) {
    engine::ui::RectTransform& close = Element(name, parent);
    // Anchors and pivot all sit at the top right, so the offset below puts the button's own top
    // right corner 50 units in from the parent's right edge and 160 below its top.
    close.anchorMin = close.anchorMax = {1.0f, 1.0f};
    close.pivot = {1.0f, 1.0f};
    close.sizeDelta = {150.0f, 150.0f};
    close.SetAnchoredPosition({-50.0f, -160.0f});
    auto& image = close.gameObject().AddComponent<engine::ui::Image>();
    image.color = {1.0f, 1.0f, 1.0f, 0.9f};
    // Half of the 150 side, which turns the square into a circle.
    image.cornerRadius = 75.0f;
    auto& button = close.gameObject().AddComponent<engine::ui::Button>();
    // The bytes are the UTF-8 form of the multiplication sign, drawn in a 110 box that fits inside
    // the button.
    Text("Label", close.transform(), "\xC3\x97", {110.0f, 110.0f}, 96.0f, {0.0f, 8.0f}, kInk);
    return button;
}

}  // namespace ad_ui
