/*
 * Checks the stack of open views kept by UIViewController, driven through the event bus as other
 * code would drive it. Showing a view loads its template once, binds it and puts it on top, and
 * hiding takes it off but keeps the object for the next show. A test view writes each step to a
 * shared journal, so the order of calls can be compared. The last tests cover destruction, after
 * which neither the registry nor a view may leave handlers on the bus.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "kit/uiview/UIViewController.h"
#include "kit/uiview/ViewEvents.h"
#include "support/EngineFixture.h"

namespace {

using VeskKit::UIView::BaseUIViewController;
using VeskKit::UIView::BaseUIViewRefs;
using VeskKit::UIView::UIViewController;
using VeskKit::UIView::UIViewRefs;
using VeskKit::UIView::Views;
namespace Events = VeskKit::Events::EventManager;

// Shared by every test view, since the registry creates them itself and tests have no chance to
// hand one a journal. It is emptied in SetUp.
std::vector<std::string> calls;

class TestView final : public BaseUIViewController<BaseUIViewRefs> {
public:
    void RegisterEvents() override { Record("register"); }
    void UnregisterEvents() override { Record("unregister"); }
    void InitializeTexts() override { Record("texts"); }
    void InitializeButtons() override { Record("buttons"); }
    void Show(const std::any& model) override {
        // Must be read before the base Show, which makes the object active.
        wasActiveBeforeShow = gameObject().activeSelf();
        BaseUIViewController<BaseUIViewRefs>::Show(model);
    }
    void Hide() override {
        // Written before the base Hide, which unregisters the events, so hide comes ahead of
        // unregister in the journal.
        Record("hide");
        BaseUIViewController<BaseUIViewRefs>::Hide();
    }
    bool wasActiveBeforeShow = true;

private:
    void Record(const char* what) { calls.push_back(gameObject().name() + " " + what); }
};

// Makes the class known by name, so that a template in the test data can ask for it.
const engine::ComponentRegistration<TestView> registration("TestView");

class ViewStackTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        calls.clear();
        engine::Resources::SetRoot(KNOTFALL_TEST_DATA_DIR);
        engine::GameObject& root = engine::GameObject::Create("Canvas");
        refs = &root.AddComponent<UIViewRefs>();
        refs->ViewContainer = &engine::GameObject::Create("Views", &root.transform());
        registry = &root.AddComponent<UIViewController>();
        // The refs tell the registry which container receives new views, so they are set before it
        // is shown and begins to answer events.
        registry->_ViewRefs = refs;
        registry->Show({});
    }
    void TearDown() override {
        // A test that destroys the registry sets this pointer to null, and the Hide is then
        // skipped.
        if (registry)
            registry->Hide();
    }

    void Show(Views view) { Events::DoFireShowViewEvent({view}); }
    // Listed from bottom to top, so the last id is the view on top.
    std::vector<Views> Stack() const { return registry->_activeViewIds; }

    UIViewRefs* refs = nullptr;
    UIViewController* registry = nullptr;
};

TEST_F(ViewStackTest, HidingTheTopLeavesTheOneBelow) {
    Show(Views::LevelComplete);
    Show(Views::LevelFail);
    Events::DoFireHideViewEvent();
    EXPECT_EQ(Stack(), std::vector<Views>{Views::LevelComplete});
    EXPECT_EQ(Events::DoFireGetTopViewEvent(), static_cast<int>(Views::LevelComplete));
}

TEST_F(ViewStackTest, HidingFromTheMiddleKeepsTheRestInOrderAndHideAllGoesTopFirst) {
    Show(Views::LevelComplete);
    Show(Views::LevelFail);
    Show(Views::GameplayHud);
    Events::DoFireHideViewEvent(Views::LevelFail);
    EXPECT_EQ(Stack(), (std::vector<Views>{Views::LevelComplete, Views::GameplayHud}));
    // The stack is now LevelComplete, GameplayHud, LevelFail, and hiding all goes through it from
    // the end.
    Show(Views::LevelFail);
    calls.clear();
    Events::DoFireHideAllViewsEvent();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"LevelFail hide", "LevelFail unregister",
                                               "GameplayHud hide", "GameplayHud unregister",
                                               "LevelComplete hide", "LevelComplete unregister"}));
    // An empty stack answers -1, which sets it apart from the 0 given when no registry is
    // listening.
    EXPECT_EQ(Events::DoFireGetTopViewEvent(), -1);
    Events::DoFireHideViewEvent();  // nothing left: ignored
    Events::DoFireHideViewEvent(Views::LevelFail);
}

TEST_F(ViewStackTest, ASecondShowReusesTheViewWithoutInitialisingAgain) {
    Show(Views::LevelComplete);
    auto* first = registry->_bindedUIViews.at(Views::LevelComplete).Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(static_cast<TestView*>(first)->wasActiveBeforeShow)
        << "a new view waits inactive in its container until its Show";
    EXPECT_EQ(&first->transform().Parent()->gameObject(), refs->ViewContainer.Get());
    Events::DoFireHideViewEvent();
    Show(Views::LevelComplete);
    EXPECT_EQ(registry->_bindedUIViews.at(Views::LevelComplete).Get(), first);
    // Buttons are set up once for the lifetime of the view, but events are registered on each
    // show, because hiding took them off.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LevelComplete buttons"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LevelComplete register"), 2);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(Events::DoFireGetViewActiveStatusEvent(Views::LevelComplete));
    EXPECT_EQ(Events::DoFireGetOpenViewsCountEvent(), 1);
}

TEST_F(ViewStackTest, ShowingAShownViewAgainMovesItToTheTopOnce) {
    Show(Views::LevelComplete);
    Show(Views::LevelFail);
    Show(Views::LevelComplete);
    // The older entry is removed rather than doubled, so LevelFail moves down and the count stays
    // at 2.
    EXPECT_EQ(Stack(), (std::vector<Views>{Views::LevelFail, Views::LevelComplete}));
    EXPECT_EQ(Events::DoFireGetOpenViewsCountEvent(), 2);
}

// Two different failures: Market has no template to load, while the Settings template loads but
// has no view on its root. Neither may leave an entry on the stack.
TEST_F(ViewStackTest, AViewWithoutATemplateOrAControllerIsReportedAndNotShown) {
    engine::LogCapture log;
    Show(Views::Market);
    Show(Views::Settings);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(log.Contains("views/Market.json"));
    EXPECT_TRUE(log.Contains("views/Settings: the template's root has no view"));
}

TEST_F(ViewStackTest, ARegistryDestroyedWithItsSceneStopsAnswering) {
    Show(Views::LevelComplete);
    engine::Destroy(&registry->gameObject());
    // Destroy only marks the object; the flush carries it out, and after that the pointer is stale
    // and must be cleared.
    engine.FlushDestroyed();
    registry = nullptr;
    Show(Views::LevelFail);  // nobody hears it
    EXPECT_EQ(Events::DoFireGetOpenViewsCountEvent(), 0);
    EXPECT_EQ(Events::DoFireGetTopViewEvent(), 0) << "unanswered: the default";
}

// A page shown inside a slot that is not active never wakes; destroyed with its scene, it still
// takes its handlers off the event bus (left there, they would call into a destroyed view). A
// view shown twice holds one set of handlers, so one unregistering takes them all off.
TEST_F(ViewStackTest, AViewShownUnderAnInactiveParentUnregistersWhenDestroyed) {
    // The calls a view makes as its object is destroyed.
    auto callsOnDestroy = [&](engine::GameObject& object) {
        // Cleared first, so that the returned copy holds only what the destruction itself caused.
        calls.clear();
        engine::Destroy(&object);
        engine.FlushDestroyed();
        return calls;
    };
    engine::GameObject& slot = engine::GameObject::Create("Slot");
    slot.SetActive(false);
    engine::GameObject& page = engine::GameObject::Create("Page", &slot.transform());
    TestView& view = page.AddComponent<TestView>();
    view.Show({});
    ASSERT_FALSE(page.activeInHierarchy());
    // Destroying the slot takes its child page along, and the page must unregister although it was
    // never active.
    EXPECT_EQ(callsOnDestroy(slot), std::vector<std::string>{"Page unregister"});

    engine::GameObject& twice = engine::GameObject::Create("Twice");
    TestView& again = twice.AddComponent<TestView>();
    calls.clear();
    again.Show({});
    again.Show({});
    // Counts registrations still open, so it holds whether the second Show skips registering or
    // unregisters first.
    const auto held = std::count(calls.begin(), calls.end(), "Twice register") -
                      std::count(calls.begin(), calls.end(), "Twice unregister");
    EXPECT_EQ(held, 1) << "shown twice, registered once";
    EXPECT_EQ(callsOnDestroy(twice), std::vector<std::string>{"Twice unregister"});

    engine::GameObject& hidden = engine::GameObject::Create("Hidden page");
    TestView& never = hidden.AddComponent<TestView>();
    // Hide without an earlier Show, so no handlers were put on the bus and destruction must not
    // try to take them off.
    never.Hide();
    EXPECT_TRUE(callsOnDestroy(hidden).empty()) << "a hidden view has nothing to take off";
}

}  // namespace
