/*
 * The popup reads its switch states from the settings store and writes each press back there,
 * keeping no copy of its own. Show brings the switches and the home button up to date,
 * RegisterEvents ties the four buttons to their handlers, and each handler ends with the button
 * feedback. Closing and going home are only requested through events, which other systems carry
 * out.
 */
#include "game/features/settings/SettingView.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "casual/sounds/SoundsController.h"
#include "game/core/CoreEvents.h"
#include "game/features/coins/ShineUi.h"
#include "kit/database/SettingsDatabase.h"
#include "kit/uiview/ViewEvents.h"

namespace EM = VeskKit::Events::EventManager;
using VeskKit::Database::SettingsDatabase;

namespace {

// Shows the look of a switch that matches its state and hides the other one.
void ShowSwitch(bool on, const engine::Handle<engine::GameObject>& onLook,
                const engine::Handle<engine::GameObject>& offLook) {
    // Each look is handled by itself, so a switch with one link missing still updates the other.
    if (engine::GameObject* look = onLook.Get())
        look->SetActive(on);
    if (engine::GameObject* look = offLook.Get())
        look->SetActive(!on);
}

}  // namespace

void SettingView::Show(const std::any& model) {
    BaseUIViewController<SettingViewRefs>::Show(model);
    // Done before the home button is looked up, so that the switches are right even when that link
    // is missing and the method returns early.
    RefreshSwitches();
    SettingViewRefs* refs = Refs();
    engine::ui::Button* home = refs ? refs->homeBtn.Get() : nullptr;
    if (!home)
        return;
    // More than one scene loaded means the popup was opened over a level in play.
    const bool inPlay = engine::Engine::Current().scenes().sceneCount() > 1;
    // Set on every Show, in both directions, because the same popup may open over a level one time
    // and outside it the next.
    home->gameObject().SetActive(inPlay);
    if (auto* shine = home->gameObject().GetComponentInChildren<ShineUi>(true))
        shine->SetEnabled(inPlay);
}

void SettingView::RegisterEvents() {
    // Handlers capture this, so UnregisterEvents has to drop them before the view goes away.
    if (SettingViewRefs* refs = Refs()) {
        buttons_.Add(refs->soundTriggerBtn, [this] { SetSoundState(); });
        buttons_.Add(refs->hapticTriggerBtn, [this] { SetHapticState(); });
        buttons_.Add(refs->closeBtn, [this] { CloseView(); });
        buttons_.Add(refs->homeBtn, [this] { GotoHome(); });
    }
}

void SettingView::UnregisterEvents() {
    buttons_.RemoveAll();
}

void SettingView::SetSoundState() {
    // Through the sound controller, so that effects and music stop or start at once, not only
    // from the next start.
    SoundsController::SetGameSoundState(!SettingsDatabase::Sound());
    // The refresh reads the store again, so it must follow the write or the old state would be
    // drawn.
    RefreshSwitches();
    PlayButtonImpact();
}

void SettingView::SetHapticState() {
    SettingsDatabase::SetVibration(!SettingsDatabase::Vibration());
    RefreshSwitches();
    PlayButtonImpact();
}

void SettingView::CloseView() {
    EM::DoFireHideViewEvent();
    PlayButtonImpact();
}

void SettingView::GotoHome() {
    // The hide request goes out before the unload request, so the popup is asked to close before
    // the level under it is taken down.
    EM::DoFireHideViewEvent();
    EM::DoFireUnloadGame();
    PlayButtonImpact();
}

void SettingView::RefreshSwitches() {
    if (SettingViewRefs* refs = Refs()) {
        ShowSwitch(SettingsDatabase::Vibration(), refs->hapticOn, refs->hapticOff);
        ShowSwitch(SettingsDatabase::Sound(), refs->soundOn, refs->soundOff);
    }
}

namespace {

const VeskKit::UIView::ViewRegistration<SettingView> registration("SettingView");

const engine::ComponentRegistration<SettingViewRefs> refsRegistration(
    "SettingViewRefs", [](SettingViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("soundOn", refs.soundOn);
        fields.Link("soundOff", refs.soundOff);
        fields.Link("hapticOn", refs.hapticOn);
        fields.Link("hapticOff", refs.hapticOff);
        fields.Link("closeBtn", refs.closeBtn);
        fields.Link("homeBtn", refs.homeBtn);
        fields.Link("soundTriggerBtn", refs.soundTriggerBtn);
        fields.Link("hapticTriggerBtn", refs.hapticTriggerBtn);
    });

}  // namespace
