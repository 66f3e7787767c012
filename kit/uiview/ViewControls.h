#pragma once
// Small steps views take on their authored links, each doing nothing when the link is not set
// (an authored view may leave out what it does not show).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace VeskKit::UIView {

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}
inline void SetShown(const engine::Handle<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* b = button.Get())
        b->gameObject().SetActive(shown);
}
inline void SetInteractable(const engine::Handle<engine::ui::Button>& button, bool interactable) {
    if (engine::ui::Button* b = button.Get())
        b->interactable = interactable;
}
inline void SetText(const engine::Handle<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.Get())
        l->text = std::move(text);
}

}  // namespace VeskKit::UIView
