#pragma once
// A headless engine with one canvas on a screen exactly the reference size, so canvas units are
// screen pixels (y flipped) unless a test changes the screen.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace ui_testing {

class UiFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        ui.SetScreenSize(engine::ui::Canvas::kReferenceResolution);
        canvasObject = &engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
    }

    // A child element with point anchors at `anchor`, the pivot at its centre.
    engine::ui::RectTransform& Element(const std::string& name, engine::Transform* parent = nullptr,
                                       glm::vec2 size = {100, 100}, glm::vec2 anchor = {0.5f, 0.5f},
                                       glm::vec2 position = {0, 0}) {
        engine::GameObject& go =
            engine::GameObject::Create(name, parent ? parent : &canvasObject->transform());
        auto& rt = go.AddComponent<engine::ui::RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(position);
        return rt;
    }

    engine::ui::UiSystem& ui = engine::ui::UiSystem::Instance();
    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace ui_testing
