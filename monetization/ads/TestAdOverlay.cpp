#include "monetization/ads/TestAdOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// Above every screen of the game.
constexpr int kOverlaySortingOrder = 1000;

engine::ui::RectTransform& Element(std::string name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent);
    return object.AddComponent<engine::ui::RectTransform>();
}

engine::ui::Label& Text(std::string name, engine::Transform& parent, std::string text, float size,
                        glm::vec2 position, glm::vec4 color) {
    engine::ui::RectTransform& rect = Element(std::move(name), parent);
    rect.sizeDelta = {1000.0f, size * 1.6f};
    rect.SetAnchoredPosition(position);
    auto& label = rect.gameObject().AddComponent<engine::ui::Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

}  // namespace

engine::GameObject& ShowTestAdOverlay(std::string_view placement, engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("TestAd", parent);
    root.AddComponent<engine::ui::Canvas>().sortingOrder = kOverlaySortingOrder;

    engine::ui::RectTransform& shade = Element("Shade", root.transform());
    shade.FillParent();
    shade.gameObject().AddComponent<engine::ui::Image>().color = {0.07f, 0.08f, 0.16f, 0.96f};

    engine::ui::RectTransform& card = Element("Card", root.transform());
    card.sizeDelta = {860.0f, 560.0f};
    auto& cardImage = card.gameObject().AddComponent<engine::ui::Image>();
    cardImage.color = {1.0f, 1.0f, 1.0f, 1.0f};
    cardImage.cornerRadius = 56.0f;
    Text("Title", card.transform(), "test ad", 120.0f, {0.0f, 70.0f}, {0.16f, 0.2f, 0.42f, 1.0f});
    Text("Placement", card.transform(), std::string(placement), 44.0f, {0.0f, -90.0f},
         {0.45f, 0.5f, 0.62f, 1.0f});
    return root;
}
