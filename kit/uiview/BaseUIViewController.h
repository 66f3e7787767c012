#pragma once
// The view contract. Every screen and popup is a view: a scene object made from a template, with
// a controller (derived from BaseUIViewController<Refs>) and a references component beside it.
//
//   Show(model)  the first time: Initialize() (InitializeButtons, then InitializeTexts); then
//                RegisterEvents() and the object is activated (shown again while shown, the
//                events are unregistered first). Views that override Show call the base first,
//                then refresh their content.
//   Hide()       UnregisterEvents(), then the object is deactivated.
//   destroyed    while shown: UnregisterEvents().
// A view reacts to its buttons and to events only while it is shown.

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace VeskKit::UIView {

// BaseUIViewController<> is the base every view shares (what the registry holds);
// BaseUIViewController<Refs> is a view with its references component.
template <class T = void>
class BaseUIViewController;

template <>
class BaseUIViewController<void> : public engine::Component {
public:
    virtual void Show(const std::any& model) = 0;
    virtual void Hide() = 0;
};

template <class T>
class BaseUIViewController : public BaseUIViewController<> {
public:
    engine::Handle<T> _ViewRefs;
    bool _isInitialized = false;

    void Show(const std::any&) override {
        if (!_isInitialized) {
            _isInitialized = true;
            Initialize();
        }
        // Shown again while shown (a page refreshed with its menu): the bus takes a handler once
        // for every time it is added, so the old ones come off first, or each event would reach
        // the view twice and outlive its hiding.
        if (shown_)
            UnregisterEvents();
        RegisterEvents();
        shown_ = true;
        SetState(true);
    }
    void Hide() override {
        UnregisterEvents();
        shown_ = false;
        SetState(false);
    }
    // A view destroyed while shown (its scene unloaded) takes its handlers off the event bus,
    // which outlives every scene: a handler left behind would call into a destroyed view. A view
    // can be shown inside a page or slot that is not active, and so never wake, which is why
    // this is done when it is removed rather than in OnDestroy.
    void OnRemoved() override {
        if (shown_)
            UnregisterEvents();
        shown_ = false;
    }

    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
    virtual void InitializeTexts() = 0;
    virtual void InitializeButtons() = 0;
    virtual void Initialize() {
        InitializeButtons();
        InitializeTexts();
    }

protected:
    T* Refs() const { return _ViewRefs.Get(); }
    bool shown() const { return shown_; }
    void SetState(bool active) { gameObject().SetActive(active); }
    // Views call it after handling a button; the press feedback lives in the buttons themselves.
    void PlayButtonImpact() {}

private:
    bool shown_ = false;
};

// Registers a view controller under `name`: its one field is the link to its references
// component, "_ViewRefs".
template <class View>
struct ViewRegistration : engine::ComponentRegistration<View> {
    explicit ViewRegistration(std::string name)
        : engine::ComponentRegistration<View>(std::move(name),
                                              [](View& view, const engine::FieldReader& fields) {
                                                  fields.Link("_ViewRefs", view._ViewRefs);
                                              }) {}
};

}  // namespace VeskKit::UIView
