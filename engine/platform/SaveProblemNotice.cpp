/*
 * Builds a canvas root holding a tinted strip, which in turn holds the text. The component on the
 * root then counts frame time and destroys its own object when the time is up, so the caller has
 * nothing to clean up.
 */
#include "engine/platform/SaveProblemNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Above every screen of the game, and above a simulated ad.
constexpr int kNoticeSortingOrder = 2000;
constexpr float kStripHeight = 300.0f;

}  // namespace

GameObject& SaveProblemNotice::Show() {
    GameObject& root = GameObject::Create(kObjectName);
    Engine::Current().scenes().DontDestroyOnLoad(root);
    root.AddComponent<ui::Canvas>().sortingOrder = kNoticeSortingOrder;
    root.AddComponent<SaveProblemNotice>();

    GameObject& strip = GameObject::Create("Strip", &root.transform());
    auto& stripRect = strip.AddComponent<ui::RectTransform>();
    // The anchors span the parent's top edge, so a width delta of 0 means full width, while the
    // height is a fixed 300 units from the top pivot.
    stripRect.anchorMin = {0.0f, 1.0f};
    stripRect.anchorMax = {1.0f, 1.0f};
    stripRect.pivot = {0.5f, 1.0f};
    stripRect.sizeDelta = {0.0f, kStripHeight};
    auto& shade = strip.AddComponent<ui::Image>();
    shade.color = {0.55f, 0.12f, 0.12f, 0.94f};
    shade.raycastTarget = false;

    GameObject& text = GameObject::Create("Text", &strip.transform());
    auto& textRect = text.AddComponent<ui::RectTransform>();
    textRect.FillParent();
    // Makes the text box 80 units narrower and 40 shorter than the strip.
    textRect.sizeDelta = {-80.0f, -40.0f};
    auto& label = text.AddComponent<ui::Label>();
    label.text = kText;
    label.fontSize = 52.0f;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    return root;
}

void SaveProblemNotice::Update() {
    // Unscaled, so slowing game time does not keep the notice up longer.
    shownFor_ += Time::unscaledDeltaTime();
    if (shownFor_ >= kShownSeconds)
        Destroy(&gameObject());
}

}  // namespace engine
