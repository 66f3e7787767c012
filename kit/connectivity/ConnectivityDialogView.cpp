/*
 * Shows or hides the no-connection dialog according to one stored flag, ConnectionStatus. The
 * start event launches a routine that waits, probes the network, stores the result and calls
 * OnCheckForConnection, which matches the layer to the flag. The check event and the OK button
 * call that same method without probing, so they act on the last polled result. Start keeps a
 * single dialog and makes it outlive scene loads, while OnEnable and OnDisable attach and detach
 * the listeners as a pair.
 */
#include "kit/connectivity/ConnectivityDialogView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "kit/connectivity/ConnectivityEvents.h"
#include "kit/utils/Utility.h"

namespace VeskKit::Connectivity {

namespace EM = Events::EventManager;
using Events::Bind;

void ConnectivityDialogView::Start() {
    // The menu scene that placed the dialog may be opened again; the first dialog stays.
    for (ConnectivityDialogView* other : engine::FindObjectsOfType<ConnectivityDialogView>()) {
        if (other != this) {
            engine::Destroy(&gameObject());
            return;
        }
    }
    // It must cover whatever scene is open, so it becomes a root object of its own that survives
    // scene loads. Done once the scene is built, not while it is being instantiated.
    if (transform().Parent())
        transform().SetParent(nullptr);
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void ConnectivityDialogView::OnEnable() {
    EM::OnCheckInternetConnectivity += Bind<&ConnectivityDialogView::OnCheckForConnection>(this);
    EM::OnStartConnectionUpdate += Bind<&ConnectivityDialogView::StartConnectionStatusUpdate>(this);
    if (ConnectivityDialogViewRefs* refs = m_Refs.Get()) {
        // OnDisable needs the token returned by Add to take this lambda off again; without that,
        // each re-enable would leave one more click handler on the button.
        if (engine::ui::Button* ok = refs->m_OkButton.Get())
            okToken_ = ok->onClick.Add([this] { OkButtonClicked(); });
    }
}

void ConnectivityDialogView::OnDisable() {
    EM::OnCheckInternetConnectivity -= Bind<&ConnectivityDialogView::OnCheckForConnection>(this);
    EM::OnStartConnectionUpdate -= Bind<&ConnectivityDialogView::StartConnectionStatusUpdate>(this);
    if (ConnectivityDialogViewRefs* refs = m_Refs.Get()) {
        if (engine::ui::Button* ok = refs->m_OkButton.Get())
            ok->onClick.Remove(okToken_);
    }
}

void ConnectivityDialogView::StartConnectionStatusUpdate() {
    StartRoutine(UpdateConnectionStatus(kFirstPoll));
}

engine::Routine ConnectivityDialogView::UpdateConnectionStatus(float waitTime) {
    // One chain polls for as long as the component lives; each start request adds a chain.
    for (float wait = waitTime;; wait = kPollInterval) {
        co_await engine::WaitForSecondsRealtime{wait};
        // The flag is stored before the call because OnCheckForConnection takes no argument and
        // reads only the field.
        ConnectionStatus = Utils::Utility::IsInternetUsable();
        OnCheckForConnection();
    }
}

bool ConnectivityDialogView::OnCheckForConnection() {
    ConnectivityDialogViewRefs* refs = m_Refs.Get();
    // The flag starts false, so a check event or an OK press before the first poll brings the
    // dialog up as if offline.
    if (!ConnectionStatus) {
        ShowMessageDialogue();
    } else if (refs) {
        if (engine::GameObject* layer = refs->m_UIObject.Get(); layer && layer->activeSelf())
            layer->SetActive(false);
    }
    return ConnectionStatus;
}

void ConnectivityDialogView::ShowMessageDialogue() {
    ConnectivityDialogViewRefs* refs = m_Refs.Get();
    engine::GameObject* layer = refs ? refs->m_UIObject.Get() : nullptr;
    // A layer that is already up is left alone, so the polls that repeat while offline do not
    // reset its contents every second.
    if (!layer || layer->activeSelf())
        return;
    layer->SetActive(true);
    if (engine::ui::Label* connecting = refs->m_ConnectingText.Get())
        connecting->gameObject().SetActive(false);
    if (engine::GameObject* box = refs->m_Dialogue.Get())
        box->SetActive(true);
}

void ConnectivityDialogView::OkButtonClicked() {
    ConnectivityDialogViewRefs* refs = m_Refs.Get();
    if (engine::ui::Button* ok = refs ? refs->m_OkButton.Get() : nullptr) {
        ok->interactable = false;
        // The lambda captures nothing and takes the handle as a parameter: a coroutine copies its
        // parameters into its frame, whereas captures would die with the temporary lambda at the
        // end of this statement. The handle is resolved again after the wait, since the button may
        // be gone by then.
        StartRoutine([](engine::Handle<engine::ui::Button> button) -> engine::Routine {
            co_await engine::WaitForSecondsRealtime{kOkCooldown};
            if (engine::ui::Button* again = button.Get())
                again->interactable = true;
        }(refs->m_OkButton));
    }
    // Runs at once, not after the cooldown: if the flag is true the layer closes now, while the
    // button stays disabled for the rest of the 3 s.
    OnCheckForConnection();
}

namespace {

const engine::ComponentRegistration<ConnectivityDialogView> registration(
    "ConnectivityDialogView", [](ConnectivityDialogView& view, const engine::FieldReader& fields) {
        fields.Link("m_Refs", view.m_Refs);
    });

const engine::ComponentRegistration<ConnectivityDialogViewRefs> refsRegistration(
    "ConnectivityDialogViewRefs",
    [](ConnectivityDialogViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("m_UIObject", refs.m_UIObject);
        fields.Link("m_Dialogue", refs.m_Dialogue);
        fields.Link("m_HeaderText", refs.m_HeaderText);
        fields.Link("m_DescriptionText", refs.m_DescriptionText);
        fields.Link("m_OkButton", refs.m_OkButton);
        fields.Link("m_ConnectingText", refs.m_ConnectingText);
    });

}  // namespace

}  // namespace VeskKit::Connectivity
