#pragma once
// A headless engine with one canvas on a screen exactly the reference size, so canvas units are
// screen pixels (y flipped) unless a test changes the screen (restored afterwards).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace ui_testing {

class UiFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        SetScreen(1125, 2436);
        canvasObject = &engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
    }

    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    static void SetScreen(int width, int height) { engine::Screen::SetSize(width, height); }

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

    // A point of the canvas (canvas units from its centre, y up) in screen pixels.
    static glm::vec2 Screen(glm::vec2 canvasPoint) {
        return {1125.0f / 2 + canvasPoint.x, 2436.0f / 2 - canvasPoint.y};
    }

    engine::ui::UiSystem& ui = engine::ui::UiSystem::Instance();
    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace ui_testing
