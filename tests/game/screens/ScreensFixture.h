#pragma once
// The menu scene's content as the game builds it (canvas, view registry, the shipped view
// templates), on a headless engine with an in-memory store and the simulated ad network, for
// driving the play screens by the events play fires and by their buttons.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "game/core/KnotfallController.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "kit/events/EventJournal.h"
#include "kit/uiview/UIViewController.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"
#include "support/EngineFixture.h"

namespace screens_testing {

namespace EM = VeskKit::Events::EventManager;
using VeskKit::UIView::Views;

class ScreensFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        AdsManager::Instance().ClearRequests();
        AdsManager::Instance().Initialize();
        engine::Instantiate("scenes/Gameplay");
        RunSeconds(3.5);  // the menu is up and the networks' start-up has loaded a rewarded ad
        EM::DoFireHideAllViewsEvent();
        VeskKit::Events::EventJournal::Clear();
    }
    void TearDown() override {
        KnotfallController::CurrentMode = GameMode::Normal;  // the mode in play is process-wide
        engine::Preferences::SetCurrent(nullptr);
    }

    // The one button at `path` ("LevelComplete/btnConinue"), shown or not.
    engine::ui::Button& ButtonAt(const std::string& path) {
        const std::vector<engine::ui::Button*> found = engine::ui::FindButtons(path);
        EXPECT_EQ(found.size(), 1u) << path;
        return *found.at(0);
    }
    // Presses the button as a finger would: only a shown, interactable button reacts.
    void Tap(const std::string& path) {
        engine::ui::Button& button = ButtonAt(path);
        ASSERT_TRUE(button.isActiveAndEnabled()) << path << " is hidden";
        ASSERT_TRUE(button.Click()) << path << " did not take the click";
        RunFrames(1);
    }
    engine::GameObject& ObjectAt(const std::string& view, const std::string& name) {
        engine::GameObject* found = nullptr;
        engine::Engine::Current().scenes().ForEachRoot([&](engine::GameObject& root) {
            root.VisitTree(true, [&](engine::GameObject& go) {
                if (!found && engine::ui::PathMatches(go, view + "/" + name))
                    found = &go;
                return !found;
            });
        });
        EXPECT_NE(found, nullptr) << view << "/" << name;
        return *found;
    }
    std::string TextOf(const std::string& view, const std::string& name) {
        return ObjectAt(view, name).GetComponent<engine::ui::Label>()->text;
    }
    bool Shown(const std::string& view, const std::string& name) {
        return ObjectAt(view, name).activeInHierarchy();
    }
    std::vector<Views> Stack() const {
        return VeskKit::UIView::UIViewController::Active()->_activeViewIds;
    }
    static int Count(const std::string& event) {
        const std::vector<std::string> recent = VeskKit::Events::EventJournal::Recent();
        return static_cast<int>(std::count(recent.begin(), recent.end(), event));
    }

    engine::Preferences prefs;  // in memory
};

}  // namespace screens_testing
