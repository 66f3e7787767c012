/*
 * Answers the view events of the bus: it creates a view from its template the first time it is
 * asked for, keeps it for reuse, and tracks which views are shown and in what order. The registry
 * is a view too, so it must itself be shown before any event reaches it. `_bindedUIViews` holds
 * the created views, while `_activeViews` and `_activeViewIds` hold the shown ones by id and by
 * stack order, and must contain the same ids. The state dump sections at the end read that stack
 * through the active registry.
 */
#include "kit/uiview/UIViewController.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/automation/StateDump.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "kit/events/Handler.h"
#include "kit/uiview/ViewEvents.h"

namespace VeskKit::UIView {

using Events::Bind;
namespace EM = Events::EventManager;

namespace {

// The registry whose handlers were added last; a handle, so it reads as null once that registry is
// destroyed.
engine::Handle<UIViewController> active;

}  // namespace

UIViewController* UIViewController::Active() {
    return active.Get();
}

// Runs once, on the registry's first show, so the camera handed out later is the one linked at
// that moment.
void UIViewController::Initialize() {
    BaseUIViewController<UIViewRefs>::Initialize();
    if (UIViewRefs* refs = Refs())
        _uICameraModel = UICameraModel(refs->UICamera);
}

void UIViewController::RegisterEvents() {
    active = this;
    EM::OnShowView += Bind<&UIViewController::ShowView>(this);
    // `HideView` is overloaded, so the cast picks the version whose parameters match the event.
    EM::OnHideView +=
        Bind<static_cast<void (UIViewController::*)()>(&UIViewController::HideView)>(this);
    EM::OnHideViewWithId +=
        Bind<static_cast<void (UIViewController::*)(Views)>(&UIViewController::HideView)>(this);
    EM::OnHideAllViews += Bind<&UIViewController::HideAllViews>(this);
    EM::OnGetOpenViewsCount += Bind<&UIViewController::GetOpenViewsCount>(this);
    EM::OnGetTopView += Bind<&UIViewController::GetTopView>(this);
    EM::OnGetViewActiveStatus += Bind<&UIViewController::GetActiveStatus>(this);
    EM::OnGetUICamera += Bind<&UIViewController::GetUICamera>(this);
}

// Must mirror `RegisterEvents` line for line: a handler left on the bus would be called after the
// registry is hidden or destroyed.
void UIViewController::UnregisterEvents() {
    // If another registry has registered since, `active` already points to that one and must stay.
    if (active.Get() == this)
        active = nullptr;
    EM::OnShowView -= Bind<&UIViewController::ShowView>(this);
    EM::OnHideView -=
        Bind<static_cast<void (UIViewController::*)()>(&UIViewController::HideView)>(this);
    EM::OnHideViewWithId -=
        Bind<static_cast<void (UIViewController::*)(Views)>(&UIViewController::HideView)>(this);
    EM::OnHideAllViews -= Bind<&UIViewController::HideAllViews>(this);
    EM::OnGetOpenViewsCount -= Bind<&UIViewController::GetOpenViewsCount>(this);
    EM::OnGetTopView -= Bind<&UIViewController::GetTopView>(this);
    EM::OnGetViewActiveStatus -= Bind<&UIViewController::GetActiveStatus>(this);
    EM::OnGetUICamera -= Bind<&UIViewController::GetUICamera>(this);
}

// Returns the view for an id, creating it on first use. Hiding leaves the view bound, so showing
// it again reuses the same object without initializing it a second time.
BaseUIViewController<>* UIViewController::BindView(Views id) {
    auto bound = _bindedUIViews.find(id);
    if (bound != _bindedUIViews.end())
        return bound->second.Get();

    const std::string name(ViewName(id));
    UIViewRefs* refs = Refs();
    engine::GameObject* container = refs ? refs->ViewContainer.Get() : nullptr;
    engine::GameObject* instance =
        engine::Instantiate(kViewFolder + name, container ? &container->transform() : nullptr);
    if (!instance)
        return nullptr;  // the missing template has been reported
    // Stays inactive until `Show` has initialized the view and registered its events.
    instance->SetActive(false);
    instance->transform().SetLocalPosition(glm::vec3(0.0f));
    instance->transform().SetLocalScale(glm::vec3(1.0f));
    // A view fills its container.
    if (auto* rect = instance->GetComponent<engine::ui::RectTransform>()) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    // Looked up by the base that all views share, since the concrete type is not known here.
    auto* view = instance->GetComponent<BaseUIViewController<>>();
    if (!view) {
        engine::Log::Error(std::string(kViewFolder) + name + ": the template's root has no view");
        // Otherwise an unusable object would stay behind in the container.
        engine::Destroy(instance);
        return nullptr;
    }
    // Bound only after every check has passed, so a failed attempt is tried again on the next
    // request.
    _bindedUIViews[id] = view;
    return view;
}

void UIViewController::ShowView(UIViewDataModel dataModel) {
    BaseUIViewController<>* view = BindView(dataModel.ViewId);
    if (!view)
        return;
    // Siblings draw in order, so the last one appears on top.
    view->transform().SetAsLastSibling();
    // On a first show the id is recorded after this returns, so a status query made from inside
    // the view's `Show` does not yet count it.
    view->Show(dataModel.ViewModel);
    _activeViews[dataModel.ViewId] = view;
    // Each view is on the stack once; shown again, it moves to the top, as it now draws there.
    std::erase(_activeViewIds, dataModel.ViewId);
    // With the stack at [A, B], showing A again erases it and appends it, giving [B, A].
    _activeViewIds.push_back(dataModel.ViewId);
}

// Takes the id by value, which matters because callers pass the stack's last element and that
// element is erased below.
void UIViewController::HideView(Views id) {
    auto it = _activeViews.find(id);
    if (it == _activeViews.end())
        return;
    // A view destroyed in the meantime reads as null; its id is still removed from both
    // collections.
    if (BaseUIViewController<>* view = it->second.Get())
        view->Hide();
    // Erased by id rather than through `it`, because `Hide` runs view code that may have changed
    // the map.
    _activeViews.erase(id);
    std::erase(_activeViewIds, id);
}

void UIViewController::HideView() {
    if (!_activeViewIds.empty())
        HideView(_activeViewIds.back());
}

// Hides from the top down. Each round removes one id, which relies on both collections agreeing:
// an id found only on the stack would make `HideView` return early and the loop run forever.
void UIViewController::HideAllViews() {
    while (!_activeViewIds.empty()) HideView(_activeViewIds.back());
}

int UIViewController::GetOpenViewsCount() {
    return static_cast<int>(_activeViews.size());
}

int UIViewController::GetTopView() {
    // -1 stands for an empty stack; otherwise the result is the enum's integer value.
    return _activeViewIds.empty() ? -1 : static_cast<int>(_activeViewIds.back());
}

bool UIViewController::GetActiveStatus(Views id) {
    return _activeViews.count(id) > 0;
}

UICameraModel UIViewController::GetUICamera() {
    return _uICameraModel;
}

namespace {

const VeskKit::UIView::ViewRegistration<UIViewController> registration("UIViewController");

// Needs its own registration because `ViewRegistration` reads nothing but the `_ViewRefs` link.
const engine::ComponentRegistration<UIViewRefs> refsRegistration(
    "UIViewRefs", [](UIViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("ViewContainer", refs.ViewContainer);
        fields.Link("UICamera", refs.UICamera);
        fields.Link("CashView", refs.CashView);
    });

// A caption as a script compares it: inline sprites leave no trace, and the spaces around them
// are folded, so "250  <sprite=0>" reads "250".
std::string PlainCaption(const std::string& shown) {
    std::string out;
    for (char c : shown) {
        // Skipping a space at the start or after another space leaves at most one at the end,
        // removed below: "  250  coins " becomes "250 coins". Tabs and line breaks are kept.
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string ShownCaption(engine::ui::Label& label) {
    return PlainCaption(label.ShownText(label.rectTransform().rect()));
}

// For each shown view by name, the object filled in by `visit` for every object of its tree.
nlohmann::json EachShownView(
    const std::function<void(engine::GameObject&, nlohmann::json&)>& visit) {
    nlohmann::json shown = nlohmann::json::object();
    UIViewController* registry = UIViewController::Active();
    if (!registry)
        return shown;
    for (Views id : registry->_activeViewIds) {
        nlohmann::json entries = nlohmann::json::object();
        // The index operator would insert a missing id, but each id on the stack is already in the
        // map.
        if (BaseUIViewController<>* view = registry->_activeViews[id].Get()) {
            view->gameObject().VisitTree(false, [&](engine::GameObject& go) {
                visit(go, entries);
                return true;
            });
        }
        // A view whose object is gone still gets an entry, an empty one. The JSON object sorts its
        // keys by name, so stack order is found in "views" alone.
        shown[std::string(ViewName(id))] = std::move(entries);
    }
    return shown;
}

// "views": the shown views, bottom first, by name.
const bool viewsState = [] {
    // The outer lambda runs during static initialization just to add the sections. Each section
    // looks up the registry when it is called, and yields an empty value if none is active.
    engine::StateDump::AddSection("views", [](nlohmann::json& state) {
        nlohmann::json views = nlohmann::json::array();
        if (UIViewController* registry = UIViewController::Active()) {
            for (Views id : registry->_activeViewIds) views.push_back(std::string(ViewName(id)));
        }
        state["views"] = views;
    });
    // "viewButtons": for each shown view, the buttons a player can see in it by name, with
    // whether they take a tap and their caption ("viewButtons.LevelFail.btnMoreMovesAd").
    engine::StateDump::AddSection("viewButtons", [](nlohmann::json& state) {
        state["viewButtons"] = EachShownView([](engine::GameObject& go, nlohmann::json& buttons) {
            auto* button = go.GetComponent<engine::ui::Button>();
            if (!button || !engine::ui::IsShown(button->rectTransform()))
                return;
            nlohmann::json entry{{"interactable", button->IsInteractable()}};
            // A button without a label has no "text" key.
            if (auto* label = go.GetComponentInChildren<engine::ui::Label>())
                entry["text"] = ShownCaption(*label);
            // Of two visible buttons with one name, the one visited later replaces the earlier,
            // unlike the texts below.
            buttons[go.name()] = std::move(entry);
        });
    });
    // "viewTexts": for each shown view, the texts a player can see in it by the name of the
    // label's object ("viewTexts.LevelComplete.txtLevelReward"); of two labels of one name, the
    // first in the tree.
    engine::StateDump::AddSection("viewTexts", [](nlohmann::json& state) {
        state["viewTexts"] = EachShownView([](engine::GameObject& go, nlohmann::json& texts) {
            auto* label = go.GetComponent<engine::ui::Label>();
            if (label && engine::ui::IsShown(label->rectTransform()) && !texts.contains(go.name()))
                texts[go.name()] = ShownCaption(*label);
        });
    });
    return true;
}();

}  // namespace

}  // namespace VeskKit::UIView
