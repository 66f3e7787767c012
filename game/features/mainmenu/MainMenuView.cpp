/*
 * Wires the play page's two buttons and starts a normal level. Play checks the scene, stores the
 * game mode, asks for the menu to be hidden and then loads the play scene beside the current one;
 * settings only asks for its view. Both requests go out as view events, so this class needs no
 * link to the views concerned.
 */
#include "game/features/mainmenu/MainMenuView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameMode.h"
#include "game/core/GameScenes.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "kit/uiview/ViewEvents.h"

namespace EM = VeskKit::Events::EventManager;

void MainMenuView::RegisterEvents() {
    if (MainMenuViewRefs* refs = Refs()) {
        buttons_.Add(refs->StartButton, [this] { PlayButtonClicked(); });
        buttons_.Add(refs->SettingsButton, [this] { SettingsButtonClicked(); });
    }
}

// The listeners capture `this`, so they must not outlive the view.
void MainMenuView::UnregisterEvents() {
    buttons_.RemoveAll();
}

void MainMenuView::PlayButtonClicked() {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // Checked before anything changes, so a return here leaves the stored mode as it was.
    if (!scenes.IsRegistered(kPlayScene)) {
        engine::Log::Error(std::string("Play: the play scene \"") + kPlayScene +
                           "\" is not part of this build; the menu stays open");
        return;
    }
    // Stored ahead of LoadScene, so the mode is in place before anything in the play scene can
    // read it.
    VeskKit::Database::DatabaseManager::SetInt(VeskKit::Configurations::Constants::GAME_MODE,
                                               static_cast<int>(GameMode::Normal));
    EM::DoFireHideViewEvent();
    scenes.LoadScene(kPlayScene, engine::LoadSceneMode::Additive);
    PlayButtonImpact();
}

void MainMenuView::SettingsButtonClicked() {
    EM::DoFireShowViewEvent({VeskKit::UIView::Views::Settings});
    PlayButtonImpact();
}

namespace {

const VeskKit::UIView::ViewRegistration<MainMenuView> registration("MainMenuView");

const engine::ComponentRegistration<MainMenuViewRefs> refsRegistration(
    "MainMenuViewRefs", [](MainMenuViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("StartButton", refs.StartButton);
        fields.Link("SettingsButton", refs.SettingsButton);
    });

}  // namespace
